/*
 * Turns the text of a note list into a Score, one line at a time. Parse splits a line into words
 * and hands them to a ScoreReader, which takes it as a voice, a phrase, the variants, a setting
 * or, failing these, as notes. Notes go to the voice started last, at a running beat that moves on
 * with each note or rest. The helpers throw without knowing where they are, and Parse puts the
 * line number in front.
 */
#include "tools/bake/Audio/Score.h"

#include <charconv>
#include <sstream>

namespace Fernhollow::Bake {
namespace {

constexpr size_t MaxVoices = 15;
using Words = std::span<const std::string>;

double ParseNumber(std::string_view word, double min, double max) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // from_chars must use up the whole word, so "12x" fails. The range test is negated as a whole
    // so that NaN, which fails both comparisons, is refused.
    if (error != std::errc() || end != word.end() || !(value >= min && value <= max))
        throw std::runtime_error(fmt::format("'{}' is not a number from {} to {}", word, min, max));
    return value;
}

int ParseWhole(std::string_view word, int min, int max) {
    return static_cast<int>(ParseNumber(word, min, max));
}

int ParseKey(std::string_view word) {
    // The position in this string is the number of semitones above C, with dots for the black
    // keys. C4 gives 12 * 5 + 0 = 60, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    constexpr std::string_view Letters = "C.D.EF.G.A.B";
    if (word.size() < 2 || word[0] < 'A' || word[0] > 'G')
        throw std::runtime_error(fmt::format("'{}' is not a note", word));
    const int accidental = word[1] == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const int octave = ParseWhole(word.substr(accidental == 0 ? 1 : 2), 0, 8);
    return 12 * (octave + 1) + static_cast<int>(Letters.find(word[0])) + accidental;
}

/// Cuts what follows the separator off the word and returns it.
std::optional<std::string_view> TakeSuffix(std::string_view& word, char separator) {
    // Searches from the right, so repeated calls peel a word from its end. A word without the
    // separator is left as it was.
    const size_t at = word.rfind(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view suffix = word.substr(at + 1);
    word = word.substr(0, at);
    return suffix;
}

std::vector<std::string> SplitWords(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    // A word that begins with # ends the line as a comment. The sharp in C#4 is not the first
    // character, so it passes.
    for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
    return words;
}

class ScoreReader {
public:
    Score score;

    // The words must not be empty, which Parse sees to.
    void ReadLine(Words words) {
        const std::string& first = words[0];
        const Words rest = words.subspan(1);
        if (first == "voice") return StartVoice(rest);
        if (first == "phrase") return DefinePhrase(rest);
        if (first == "variants") {
            for (const std::string& word : rest) score.variants.push_back(ParseWhole(word, -36, 36));
            return;
        }
        // A setting has exactly one value. Anything else falls through to the notes, where Play or
        // ParseKey refuses an unknown word.
        if (rest.size() == 1 && TryReadSetting(first, rest[0])) return;
        for (const std::string& word : ExpandPhrases(words)) Play(word);
    }

private:
    bool TryReadSetting(std::string_view name, std::string_view value) {
        if (name == "tempo") {
            score.tempo = ParseNumber(value, 10, 1000);
        } else if (name == "peak") {
            score.peak = ParseNumber(value, -60, 0);
        } else if (name == "reverb") {
            score.reverb = ParseNumber(value, 0, 1);
        } else if (name == "loop") {
            score.loop = ParseNumber(value, 1, 2000);
        } else if (name == "cut") {
            score.cut = ParseNumber(value, 0.01, 60);
        } else if (name == "bar") {
            _bar = ParseNumber(value, 1, 16);
        } else {
            return false;
        }
        return true;
    }

    void StartVoice(Words words) {
        if (words.size() % 2 == 0) throw std::runtime_error("a voice is an instrument, then pairs of option and value");
        if (score.voices.size() == MaxVoices) throw std::runtime_error("too many voices");
        Voice& voice = score.voices.emplace_back();
        voice.program = ParseWhole(words[0], 0, 127);
        for (size_t i = 1; i < words.size(); i += 2) SetOption(voice, words[i], words[i + 1]);
        // Each voice begins again at beat 0 with the default length and velocity, so voices
        // written one below the other sound together.
        _beat = 0;
        _length = 1;
        _velocity = 80;
    }

    static void SetOption(Voice& voice, std::string_view name, std::string_view value) {
        if (name == "volume") {
            voice.volume = ParseWhole(value, 0, 127);
        } else if (name == "pan") {
            voice.pan = ParseWhole(value, -64, 63);
        } else if (name == "transpose") {
            voice.transpose = ParseWhole(value, -36, 36);
        } else {
            throw std::runtime_error(fmt::format("a voice has no option '{}'", name));
        }
    }

    void DefinePhrase(Words words) {
        if (words.size() < 2) throw std::runtime_error("a phrase needs a name and notes");
        // Phrases are expanded as they are defined, so one can use only what stands above it, and
        // no endless recursion can arise. Defining a name again appends to its notes.
        auto notes = ExpandPhrases(words.subspan(1));
        std::ranges::move(notes, std::back_inserter(_phrases["$" + words[0]]));
    }

    std::vector<std::string> ExpandPhrases(Words words) const {
        std::vector<std::string> expanded;
        for (const std::string& word : words) {
            if (word[0] != '$') {
                expanded.push_back(word);
                continue;
            }
            const auto phrase = _phrases.find(word);
            if (phrase == _phrases.end()) throw std::runtime_error(fmt::format("unknown phrase '{}'", word));
            std::ranges::copy(phrase->second, std::back_inserter(expanded));
        }
        return expanded;
    }

    void Play(std::string_view word) {
        if (score.voices.empty()) throw std::runtime_error(fmt::format("'{}' comes before the first voice", word));
        if (word == "|") return CheckBarLine();
        // The suffixes come off from right to left, so a word is written
        // keys:length~ring@velocity. C4+E4:2~3@90 sounds both keys for 3 beats at velocity 90, yet
        // moves the beat on by 2. Length and velocity carry over to the words that follow, while
        // the ring holds for this word alone.
        if (const auto velocity = TakeSuffix(word, '@')) _velocity = ParseWhole(*velocity, 1, 127);
        const auto ring = TakeSuffix(word, '~');
        if (const auto length = TakeSuffix(word, ':')) _length = ParseNumber(*length, 0.001, 2000);
        // A rest adds no note but still takes up its length.
        if (word != "-") AddChord(word, ring ? ParseNumber(*ring, 0.001, 64) : _length);
        _beat += _length;
    }

    void AddChord(std::string_view keys, double length) {
        while (const auto key = TakeSuffix(keys, '+')) AddNote(*key, length);
        AddNote(keys, length);
    }

    void AddNote(std::string_view word, double length) {
        // C4>E4 gives key 60 and a glide of 64 - 60 = 4.
        const auto target = TakeSuffix(word, '>');
        const int key = ParseKey(word);
        score.voices.back().notes.push_back({_beat, length, key, _velocity, target ? ParseKey(*target) - key : 0});
    }

    void CheckBarLine() const {
        // remainder is the signed distance to the nearest multiple of the bar, so a sum just short
        // of the line passes too: twelve lengths of 0.3333 make 3.9996, which is 0.0004 off in a
        // bar of 4.
        if (std::abs(std::remainder(_beat, _bar)) > 0.01)
            throw std::runtime_error(fmt::format("a bar line falls on beat {}, inside a bar", _beat));
    }

    std::map<std::string, std::vector<std::string>> _phrases;
    double _bar = 4;
    double _beat = 0;
    double _length = 1;
    int _velocity = 80;
};

}  // namespace

Score Score::Parse(std::string_view text) {
    ScoreReader reader;
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            if (const auto words = SplitWords(line); !words.empty()) reader.ReadLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    // all_of is true for an empty list, so a text without voices fails here too.
    if (std::ranges::all_of(reader.score.voices, [](const Voice& voice) { return voice.notes.empty(); }))
        throw std::runtime_error("there are no notes");
    // A plain return would copy the score, because it is a member and not a local variable.
    return std::move(reader.score);
}

}  // namespace Fernhollow::Bake
