// A note list as read from a .notes file. The format is described in docs/content.md.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Fernhollow::Bake {

struct Note {
    double start = 0;  // In beats, like the length.
    double length = 0;
    int key = 60;  // MIDI key: 60 is middle C.
    int velocity = 0;
    int glide = 0;  // Semitones that the pitch slides over the note's length.
};

struct Voice {
    int program = 0;  // General MIDI instrument, counted from 0.
    int volume = 100;
    int pan = 0;  // -64 (left) to 63 (right).
    int transpose = 0;
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120;  // Beats a minute.
    double peak = -9;    // Decibels of the loudest sample.
    double reverb = 0.3;
    std::optional<double> loop;  // Beats after which the piece starts over.
    std::optional<double> cut;   // Seconds after which an effect has faded out.
    std::vector<int> variants;   // One clip for each of these transpositions.
    std::vector<Voice> voices;

    /// Throws an error that names the line.
    static Score Parse(std::string_view text);

    double Seconds(double beats) const { return beats * 60 / tempo; }
};

}  // namespace Fernhollow::Bake
