#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/Files.h"

namespace slurpkin::bake {

/// One independent piece of the bake: a sheet, a clip, a font.
struct BakeJob {
    /// Unique among the jobs, on one line.
    std::string name;
    /// Everything the result depends on: the sources' text and a version of the method. The job runs when it changes.
    std::string inputs;
    /// Writes below the given folder and returns the files it wrote, relative to it. Runs on any thread, beside other
    /// jobs. Throws an error that starts with the file and the line.
    std::function<std::vector<std::string>(const Path& out)> run;
};

using BakeJobs = std::vector<BakeJob>;

struct BakeReport {
    int baked = 0;
    std::vector<std::string> errors;
};

/// Brings `out` up to date: runs, in parallel, the jobs whose inputs changed or whose files are missing, and removes
/// what earlier bakes wrote and no job writes any more. A job that fails does not stop the others.
BakeReport RunJobs(const BakeJobs& jobs, const Path& out);

}  // namespace slurpkin::bake
