#include "palette/palette_main.hpp"
#include "platform/environment.hpp"

int main(int argc, char** argv) {
    return wrenfold::palette::palette_main(wrenfold::platform::arguments(argc, argv));
}
