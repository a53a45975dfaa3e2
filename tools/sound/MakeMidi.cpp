// SPDX-FileCopyrightText: 2026 The Tavrix team <tavrix@example.org>
//
// SPDX-License-Identifier: GPL-3.0-or-later

// tavrix-make-midi <output-file>: writes the game's music, Muzik/milodiy.mid.
#include <exception>
#include <fstream>
#include <iostream>

#include "Notation.h"
#include "Smf.h"
#include "Tune.h"

namespace tavrix::sound {

// Builds the tune in memory, formats it as MIDI and writes it to the path given as the sole
// argument. The exit code is 0 on success, 1 when building or writing fails and 2 for wrong usage.
int Run(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tavrix-make-midi <output-file>\n";
        return 2;
    }
    try {
        const TTune music = Milodiy();
        const smf::TBytes bytes =
            smf::FormatOneFile(Arrange(music), static_cast<std::uint32_t>(FormTicks(music)), TicksPerQuarter);
        // Opened only once formatting has succeeded, because opening truncates: a tune that throws
        // leaves an existing file as it was.
        std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so the test below also catches errors that appear only then.
        file.close();
        if (!file) {
            std::cerr << "tavrix-make-midi: cannot write " << argv[1] << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "tavrix-make-midi: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace tavrix::sound

int main(int argc, char** argv)
{
    return tavrix::sound::Run(argc, argv);
}
