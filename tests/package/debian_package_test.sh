#!/usr/bin/env bash
# Builds the Debian package from this build tree, as scripts/package does, and
# reads it back with dpkg-deb: debian_package_test.sh BUILD_DIR PROGRAM
set -uo pipefail
build="$1" program="$2"
failures=0
fail()
{
    echo "FAIL: $*"
    failures=$((failures + 1))
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if ! cpack --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1; then
    cat "$scratch/cpack.log"
    echo "FAIL: cpack could not make the package"
    exit 1
fi
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "FAIL: cpack made no single .deb"; exit 1; }
deb="${debs[0]}"

# What it holds: the program, its own library, window and printing modules, its manual page, the desktop's launcher entry,
# the MIME type of .orv files, the icons and the bash completion.
contents="$(dpkg-deb -c "$deb")"
for entry in \
    '-rwxr-xr-x root/root .* \./usr/bin/orvilo' \
    '-rw-r--r-- root/root .* \./usr/lib/[a-z0-9_-]*/orvilo/orvilo-window\.so' \
    '-rw-r--r-- root/root .* \./usr/lib/[a-z0-9_-]*/orvilo/orvilo-printing\.so' \
    '-rw-r--r-- root/root .* \./usr/lib/[a-z0-9_-]*/orvilo/liborvilo\.so' \
    '-rw-r--r-- root/root .* \./usr/share/doc/orvilo/copyright' \
    '-rw-r--r-- root/root .* \./usr/share/doc/orvilo/changelog\.gz' \
    '-rw-r--r-- root/root .* \./usr/share/man/man1/orvilo\.1\.gz' \
    '-rw-r--r-- root/root .* \./usr/share/applications/orvilo\.desktop' \
    '-rw-r--r-- root/root .* \./usr/share/mime/packages/orvilo\.xml' \
    '-rw-r--r-- root/root .* \./usr/share/icons/hicolor/scalable/apps/orvilo\.svg' \
    '-rw-r--r-- root/root .* \./usr/share/icons/hicolor/48x48/apps/orvilo\.png' \
    '-rw-r--r-- root/root .* \./usr/share/bash-completion/completions/orvilo'; do
    grep -q -- "^$entry$" <<<"$contents" || fail "no entry matching '$entry' in the package"
done
grep -v ' \./usr/' <<<"$contents" | grep -q . && fail "files outside /usr: $(grep -v ' \./usr/' <<<"$contents")"

dpkg-deb -x "$deb" "$scratch/root"
root="$scratch/root"
field() { dpkg-deb -f "$deb" "$1"; }

# The program and the modules find the library the package holds beside the
# modules by a run path relative to themselves, whatever folder the package
# is unpacked in; the library is found by its own name.
private="$(dirname "$(find "$root/usr/lib" -name orvilo-window.so)")"
for binary in "$root/usr/bin/orvilo" "$private/orvilo-window.so" "$private/orvilo-printing.so"; do
    runpath="$(objdump -p "$binary" | awk '$1 == "RUNPATH" { print $2 }')"
    [[ $runpath == '$ORIGIN'* ]] || fail "$(basename "$binary") has the run path '$runpath'"
    found="$(ldd "$binary" | awk '$1 == "liborvilo.so" { print $3 }')"
    [[ $found -ef $private/liborvilo.so ]] ||
        fail "$(basename "$binary") finds liborvilo.so at '$found', not in $private"
done
[[ "$(objdump -p "$private/liborvilo.so" | awk '$1 == "SONAME" { print $2 }')" == liborvilo.so ]] ||
    fail "the packed liborvilo.so is not named liborvilo.so within"

# The version is the program's own, and the program in the package still runs.
version="$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/orvilo" --version)"
[[ $version == "Orvilo $(field Version)" ]] || fail "package version $(field Version), program says '$version'"
# The packed program finds the packed window module: with no display the
# window opens unseen on a script and the run ends by itself, status 0.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" "$root/usr/bin/orvilo" \
    "$(dirname "$0")/../../examples/sales.orv" >"$scratch/window.log" 2>&1 ||
    fail "the packed program's window did not run: $(cat "$scratch/window.log")"
# And the packed printing module: a batch print on a spooler that is not
# there fails for want of a printer, not of the module.
printf '[Declarations]\n[Data]\nA = 1\n[Batch]\nPrint\nExit\n' >"$scratch/print.orv"
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$scratch/config" CUPS_SERVER="$scratch/no-spooler.sock" \
    "$root/usr/bin/orvilo" "$scratch/print.orv" >"$scratch/print.log" 2>&1
status=$?
[[ $status -eq 2 && $(cat "$scratch/print.log") == "orvilo: cannot print: no printer is set up" ]] ||
    fail "the packed program's print did not reach its printing module (status $status): $(cat "$scratch/print.log")"
[[ $(field Package) == orvilo && $(field Section) == graphics ]] || fail "package name or section wrong"
[[ -n $(field Maintainer) && -n $(field Description) ]] || fail "no Maintainer or Description"

# Every shared library the program itself names comes from a package that
# Depends names, and dpkg-shlibdeps gave the lowest versions it read from
# the libraries' symbols.
depends="$(field Depends)"
depended=" $(sed 's/ ([^)]*)//g; s/,/ /g' <<<"$depends" | xargs) "
owner_of()
{
    local path="$1" alias
    for alias in "$path" "/usr$path" "${path#/usr}"; do
        dpkg -S "$alias" 2>/dev/null | sed -n '1s/:.*//p' | grep . && return
    done
}
# The window's module counts as much as the program: it is what links Qt
# Widgets; so do the printing module, which links Qt's printing support and
# libcups, and the library they all stand on. That library itself is the
# package's own.
for binary in "$program" "$(dirname "$program")/orvilo-window.so" "$(dirname "$program")/orvilo-printing.so" \
    "$(dirname "$program")/liborvilo.so"; do
needed="$(objdump -p "$binary" | awk '$1 == "NEEDED" { print $2 }')"
[[ -n $needed ]] || fail "objdump finds no NEEDED library in $binary"
for library in $needed; do
    [[ $library == liborvilo.so ]] && continue
    # The dynamic loader, named by a module that uses thread-local storage,
    # shows in ldd's list by its path alone.
    path="$(ldd "$binary" | awk -v soname="$library" '
        $1 == soname && $2 == "=>" { print $3 }
        $1 ~ ("/" soname "$") { print $1 }')"
    package="$(owner_of "$path")"
    if [[ -z $package ]]; then
        fail "no package holds $library ($path)"
    elif [[ $depended != *" $package "* ]]; then
        fail "$library comes from $package, which Depends does not name: $depends"
    fi
done
done
grep -q 'libc6 (>= ' <<<"$depends" || fail "Depends has no versioned libc6, so shlibdeps did not run: $depends"
# Loaded without being linked: the SVG plugins and the faces scripts name.
for package in libqt6svg6 fonts-liberation2 culmus; do
    [[ $depended == *" $package "* ]] || fail "Depends does not name $package"
done
# Each package once, but for the JPEG library, whose range takes two
# relations: from the version built with to the end of its series.
repeated="$(tr ' ' '\n' <<<"$depended" | grep . | sort | uniq -d | grep -vx libjpeg62-turbo)"
[[ -z $repeated ]] || fail "Depends names these more than once: $repeated"
jpeg_built="$(dpkg-query -W --showformat='${Version}' libjpeg62-turbo)"
jpeg_upstream="${jpeg_built%-*}"
grep -q "libjpeg62-turbo (>= $jpeg_upstream), libjpeg62-turbo (<< " <<<"$depends" ||
    fail "Depends does not bound the JPEG library from $jpeg_upstream up to its next series: $depends"
# Nothing runs as the package is installed or removed: the program's own
# library folder is not one the loader's cache reads.
for script in preinst postinst prerm postrm; do
    dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qx "./$script" && fail "the package has a $script script"
done

# The installed files fit together: the manual page reads cleanly, the
# launcher opens the MIME type the package defines with the icon it holds.
warnings="$(zcat "$root/usr/share/man/man1/orvilo.1.gz" | groff -man -Tutf8 -ww -z 2>&1)"
[[ -z $warnings ]] || fail "the packed manual page warns: $warnings"
desktop="$root/usr/share/applications/orvilo.desktop"
mime_type="$(grep -o 'mime-type type="[^"]*"' "$root/usr/share/mime/packages/orvilo.xml" | cut -d'"' -f2)"
grep -qx "MimeType=$mime_type;" "$desktop" || fail "the launcher does not open '$mime_type'"
grep -qx 'Exec=orvilo %f' "$desktop" || fail "the launcher does not run orvilo"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
[[ -f $root/usr/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "the launcher's icon '$icon' is not in the package"
bash -n "$root/usr/share/bash-completion/completions/orvilo" || fail "the packed completion does not parse"
# The PNG icons are of the size their folder names (bytes 16 to 23 of a PNG
# hold its width and height) and not left blank: an empty one packs to a few
# hundred bytes at any size, the icon's edges take bytes on every row.
for size in 16 22 24 32 48 64 128 256; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    if [[ ! -f $png ]]; then
        fail "no ${size}x${size} PNG icon"
        continue
    fi
    read -r -a header <<<"$(od -An -tu1 -j16 -N8 "$png")"
    width=$(((header[0] << 24) | (header[1] << 16) | (header[2] << 8) | header[3]))
    height=$(((header[4] << 24) | (header[5] << 16) | (header[6] << 8) | header[7]))
    ((width == size && height == size)) || fail "the ${size}x${size} icon is $width x $height"
    (($(stat -c %s "$png") > size * 8)) || fail "the ${size}x${size} icon holds no picture"
done

# What Debian's own checker says of the package: no error, no warning.
if command -v lintian >/dev/null; then
    lintian_report="$(lintian --fail-on none "$deb" 2>&1 | grep -E '^[EW]: ')"
    [[ -z $lintian_report ]] || fail "lintian reports: $lintian_report"
else
    fail "lintian is not installed (scripts/install-deps installs it)"
fi

((failures == 0)) && echo "package $(basename "$deb") holds and depends on what it should"
exit $((failures > 0))
