#include "xclient/authority.hpp"

#include <bit>

#include "platform/environment.hpp"
#include "platform/files.hpp"

namespace wrenfold::xclient {
namespace {

using namespace std::string_view_literals;

enum Family : std::uint16_t { Internet = 0, Internet6 = 6, Local = 256, Wild = 65535 };

struct Entry {
    std::uint16_t family;
    std::string_view address;
    std::string_view display_number;  ///< In decimal; empty stands for every display.
    std::string_view protocol;
    ByteSpan secret;
};

Entry read_entry(ByteReader& in) {
    const auto big_endian = [&in] { return std::byteswap(in.u16()); };
    const auto counted = [&] { return in.bytes(big_endian()); };
    return {big_endian(), text_of(counted()), text_of(counted()), text_of(counted()), counted()};
}

/// An IPv4 address that was reached through IPv6 is listed as IPv4.
std::string_view unmapped(std::string_view ip) {
    constexpr auto MAPPED = "\0\0\0\0\0\0\0\0\0\0\xFF\xFF"sv;
    return ip.starts_with(MAPPED) ? ip.substr(MAPPED.size()) : ip;
}

bool is_this_machine(std::string_view ip) {
    constexpr auto IPV6_LOOPBACK = "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\1"sv;
    return ip.empty() || (ip.size() == 4 && ip[0] == 127) || ip == IPV6_LOOPBACK;
}

bool names_host(const Entry& entry, const ServerIdentity& server) {
    const std::string_view ip = unmapped(text_of(server.ip_address));
    switch (entry.family) {
        case Wild: return true;
        // Loopback counts as local because ssh lists its forwarded displays so.
        case Local: return is_this_machine(ip) && entry.address == server.this_host;
        case Internet: return ip.size() == 4 && entry.address == ip;
        case Internet6: return ip.size() == 16 && entry.address == ip;
        default: return false;
    }
}

std::optional<std::string> authority_path() {
    if (auto path = platform::env_bytes("XAUTHORITY")) return path;
    if (auto home = platform::env_bytes("HOME")) return platform::join_path(*home, ".Xauthority");
    return std::nullopt;
}

}  // namespace

std::optional<Bytes> find_cookie(ByteSpan authority_file, const ServerIdentity& server) {
    const std::string number = std::to_string(server.display_number);
    std::optional<Bytes> cookie;
    for (ByteReader in(authority_file); in.remaining() > 0;) {
        const Entry entry = read_entry(in);
        if (!in.ok()) return std::nullopt;
        if (!cookie && entry.protocol == COOKIE_PROTOCOL && names_host(entry, server) &&
            (entry.display_number.empty() || entry.display_number == number)) {
            cookie.emplace(entry.secret.begin(), entry.secret.end());
        }
    }
    return cookie;
}

std::optional<Bytes> load_cookie(const ServerIdentity& server) {
    const auto path = authority_path();
    if (!path) return std::nullopt;
    const auto file = platform::read_file(*path);
    return file ? find_cookie(*file, server) : std::nullopt;
}

}  // namespace wrenfold::xclient
