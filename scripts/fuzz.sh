#!/bin/sh
# Fuzzes the readers of catalogues, packages and records side by side: fuzz.sh [SECONDS] [BUILD_DIR].
# It takes its seeds from a finished build, and leaves logs and failing inputs in that build's fuzz folder.
set -eu
cd "$(dirname "$0")/.."
root=$PWD
seconds=${1:-600}
build=$(cd "${2:-build}" && pwd)
work=$build/fuzz

scripts/install-packages.sh fuzz
for target in catalogue package library record; do mkdir -p "$work/$target/corpus"; done
cp Publish/Product.xml "$work/catalogue/corpus/"
cp "$build/Publish/Shell.cmpk" "$work/package/corpus/"
unzip -p "$build/Publish/Shell.cmpk" library.xml >"$work/library/corpus/shell"
unzip -p "$build/fixtures/workshop.cmpk" library.xml >"$work/library/corpus/level"
printf 'open 1\nwalk levels/level1/walkthrough.play key_hitted1\ndeactivate\n' |
    "$build/cellarmoor-play" --data-dir "$work/data" >/dev/null
cp "$work"/data/*01*.sqlite "$work/record/corpus/"

fuzz() {
    target=$1
    shift
    clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS \
        -I"$root" "tests/fuzz/$target.cpp" "$@" -lfmt -o "$work/$target/fuzzer"
    cd "$work/$target"
    ./fuzzer -max_total_time="$seconds" -timeout=10 corpus >log 2>&1 && result=0 || result=1
    echo "$target: $(tail -n 1 log)"
    return $result
}

reader="engine/library.cpp engine/library_reader.cpp -lpugixml"
jobs=
fuzz catalogue shell/catalogue.cpp -lpugixml & jobs="$jobs $!"
fuzz package engine/package_file.cpp engine/picture_bands.cpp $reader -lzip & jobs="$jobs $!"
fuzz library $reader & jobs="$jobs $!"
fuzz record engine/record.cpp -lSQLiteCpp -lsqlite3 & jobs="$jobs $!"
status=0
for job in $jobs; do wait "$job" || status=1; done
exit $status
