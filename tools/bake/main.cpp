/*
 * Turns the command line into one call of a command function. `Run` matches the first word against
 * the `kCommands` table and hands over the words after it; a command returns the exit code. Errors
 * travel as exceptions up to `main`, which prints them and returns 1, while a command line that
 * matches no entry prints the usage and returns 2.
 */
#include <algorithm>
#include <cstdio>
#include <span>

#include <fmt/core.h>

#include "bake/BakeJob.h"
#include "bake/pictures/ContactSheet.h"
#include "bake/pictures/PictureJobs.h"
#include "bake/pictures/Sheet.h"
#include "bake/pictures/Walls.h"
#include "bake/rigs/FrameStrips.h"
#include "bake/rigs/RigIconJobs.h"
#include "bake/sound/SoundJobs.h"
#include "bake/sound/Spectrograms.h"

namespace slurpkin::bake {
namespace {

using Arguments = std::span<const std::string>;

// The font's bytes are both the job's inputs and its output. The lambda holds its own copy,
// because it runs after this function has returned.
void AddFontJob(BakeJobs& jobs) {
    const std::string font = ReadFile(SLURPKIN_FONT);
    jobs.push_back({"font", font, [font](const Path& out) {
                        WriteFile(out / "font.otf", font);
                        return std::vector<std::string>{"font.otf"};
                    }});
}

int BakeAssets(Arguments arguments) {
    const Path assets = arguments[0];
    BakeJobs jobs;
    AddFontJob(jobs);
    AddSoundJobs(jobs, assets);
    AddPictureJobs(jobs, assets);
    AddRigIconJobs(jobs, assets);

    // Failed jobs come back in the report instead of as an exception, so all their errors are
    // printed before the exit code becomes 1.
    const BakeReport report = RunJobs(jobs, arguments[1]);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
}

int MakeContactSheet(Arguments arguments) {
    const Path file = arguments[0];
    const Sheet sheet(file, FindHouseStyle(file));
    std::vector<Sheet::Symbol> symbols;
    // The words after the first two are symbol ids; an unknown one throws. Without any, the whole
    // sheet is shown.
    for (const std::string& id : arguments.subspan(2)) symbols.push_back(sheet.Find(id));
    if (symbols.empty()) symbols = sheet.Symbols();

    std::vector<DrawnSprite> sprites;
    for (const Sheet::Symbol& symbol : symbols) {
        sprites.push_back(sheet.Draw(symbol));
        // Art that runs over its box only earns a warning on standard output; the picture is still
        // made and the exit code stays 0.
        if (const std::string sides = sheet.CutOffSides(symbol); !sides.empty()) {
            fmt::print("{}:{}: warning: the viewBox of '{}' cuts off its{}\n", file.string(), symbol.line, symbol.id,
                       sides);
        }
    }
    ContactSheet(sprites).SavePng(arguments[1]);
    return 0;
}

int ExportPicture(Arguments arguments) {
    const Sheet sheet(arguments[0], FindHouseStyle(arguments[0]));
    sheet.Draw(sheet.Find(arguments[1])).bitmap.Export(arguments[2]);
    return 0;
}

int PrintWalls(Arguments arguments) {
    const Sheet sheet(arguments[0], FindHouseStyle(arguments[0]));
    fmt::print("walls: {}\n", FormatWalls(TraceWalls(sheet.Draw(sheet.Find(arguments[1])))));
    return 0;
}

int MakeSpectrograms(Arguments arguments) {
    Spectrograms(arguments[0], arguments.subspan(2)).SavePng(arguments[1]);
    return 0;
}

int MakeFrameStrips(Arguments arguments) {
    RigPainter painter("assets", arguments[0]);
    FrameStrips(painter, arguments[1], arguments.subspan(3)).SavePng(arguments[2]);
    return 0;
}

struct Command {
    std::string_view name;
    std::string_view usage;
    // Counted without the command's name. The functions index their arguments unchecked, so this
    // must cover the highest index they read: `strip` reads `arguments[2]` and so needs 3.
    size_t leastArguments;
    int (*run)(Arguments);
};

constexpr Command kCommands[] = {
    {"assets", "ASSETS_DIR OUT_DIR", 2, BakeAssets},
    {"sheet", "SHEET.svg OUT.png [ID...]", 2, MakeContactSheet},
    {"picture", "SHEET.svg ID OUT.png", 3, ExportPicture},
    {"walls", "SHEET.svg MASK_ID", 2, PrintWalls},
    {"sounds", "BANK.sounds.yaml OUT.png [NAME...]", 2, MakeSpectrograms},
    {"strip", "RIG_KEY SKIN[+SKIN][,SKIN...] OUT.png [ANIMATION[+ANIMATION][@TIME]...]", 3, MakeFrameStrips},
};

int Run(Arguments words) {
    for (const Command& command : kCommands) {
        // `words` still includes the command's name, hence `>`: `walls a.svg m` has 3 words for 2
        // arguments. Testing the size first also keeps `words[0]` from being read when there are
        // no words.
        if (words.size() > command.leastArguments && words[0] == command.name) return command.run(words.subspan(1));
    }
    for (const Command& command : kCommands) fmt::print(stderr, "usage: bake {} {}\n", command.name, command.usage);
    return 2;
}

}  // namespace
}  // namespace slurpkin::bake

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until `Run` returns, so the spans that the commands take of
        // it stay valid.
        return slurpkin::bake::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
