@echo off
rem Starts the palette with the icons of this folder, wherever it has been copied to.
setlocal
if not defined DISPLAY set "DISPLAY=localhost:0"
if not defined WRENFOLD_ICONS set "WRENFOLD_ICONS=%~dp0widgets\icons"
if not defined WRENFOLD_SELECTION set "WRENFOLD_SELECTION=%TEMP%\wrenfold-selection.txt"
"%~dp0bin\wrenfold-palette.exe" %*
