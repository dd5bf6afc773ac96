#!/usr/bin/env bash
# How well an automatic speech recogniser hears the build's spoken recordings: each group (spelling
# words, picture words, numbers, letter names) is decoded with a closed vocabulary, the group's own
# words, and the share heard as the intended word is printed. The letter names are decoded twice more,
# with every word of all groups as the vocabulary and with the recogniser's open one, since a closed
# list of 26 short names is easily guessed. A ranking of voices and settings, not a child's score. Needs Debian's pocketsphinx and pocketsphinx-en-us (not part of the build or tests).
#
#   tools/speech_check.sh [RECORDINGS_DIR]     (default: build-test/recordings)
set -euo pipefail
cd "$(dirname "$0")/.."
recordings=${1:-build-test/recordings}
model=/usr/share/pocketsphinx/model/en-us
if ! command -v pocketsphinx_batch >/dev/null || [[ ! -d $model ]]; then
    echo "needs pocketsphinx and pocketsphinx-en-us: apt-get install pocketsphinx pocketsphinx-en-us" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# group NAME FOLDER PREFIX: links each FOLDER/PREFIX<word>.wav as NAME/<word>.wav; the letter z is
# named "zed", as the letter pages say it.
group() {
    mkdir -p "$work/$1"
    for f in "$recordings/$2/$3"*.wav; do
        word=$(basename "$f" .wav)
        word=${word#"$3"}
        [[ $1 == names && $word == z ]] && word=zed
        ln -s "$(realpath "$f")" "$work/$1/$word.wav"
    done
}
group spelling spelling ""
group pictures words ""
group numbers numbers ""
group names letters name_

# decode NAME GROUP ARGS...: the group's files through the recogniser, with the vocabulary ARGS give;
# prints the share heard as meant, from result lines "heard words (group/intended -score)".
decode() {
    local name=$1 g=$2
    shift 2
    sed "s#^#$g/#" "$work/$g.words" > "$work/$g.ctl"
    pocketsphinx_batch -adcin yes -cepdir "$work" -cepext .wav -ctl "$work/$g.ctl" "$@" \
        -hyp "$work/$name.hyp" -hmm "$model/en-us" -dict "$model/cmudict-en-us.dict" >/dev/null 2>&1
    awk -v g="$name" '{ id = $(NF - 1); sub(/^\(/, "", id); sub(/^.*\//, "", id); heard = $0; sub(/ \(.*$/, "", heard);
                        n++; if (heard == id) ok++ }
                      END { printf "%-15s %3d of %3d heard as meant (%d %%)\n", g, ok, n, n ? 100 * ok / n : 0 }' "$work/$name.hyp"
}

# grammar NAME WORDFILE: a grammar of one word out of those listed.
grammar() {
    { echo "#JSGF V1.0;"; echo "grammar words;"
      echo "public <word> = $(sort -u "$2" | paste -sd'|' | sed 's/|/ | /g');"; } > "$work/$1.jsgf"
}

for g in spelling pictures numbers names; do
    (cd "$work/$g" && ls -- *.wav | sed 's/\.wav$//') > "$work/$g.words"
    grammar "$g" "$work/$g.words"
    decode "$g" "$g" -jsgf "$work/$g.jsgf"
done
cat "$work"/{spelling,pictures,numbers,names}.words > "$work/all.words"
grammar all "$work/all.words"
decode "names-all-words" names -jsgf "$work/all.jsgf"
decode "names-open" names -lm "$model/en-us.lm.bin"
