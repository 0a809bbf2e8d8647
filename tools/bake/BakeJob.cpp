/*
 * Runs the bake jobs whose inputs or outputs changed and keeps a manifest of the results in the
 * output folder. RunJobs sorts the jobs into current and due by the old manifest, bakes the due
 * ones in parallel, removes files that no record lists any more and writes the new manifest.
 */
#include "bake/BakeJob.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>

namespace slurpkin::bake {
namespace {

constexpr std::string_view kManifestFile = "manifest.tsv";

struct Record {
    std::string hash;
    std::vector<std::string> files;
};

/// What each job last baked, by the job's name.
using Manifest = std::map<std::string, Record>;

// Each line holds a job's name, its hash and its files, separated by tabs, so none of them may
// contain a tab or a line break. Without a manifest every job is due.
Manifest ReadManifest(const Path& file) {
    Manifest manifest;
    if (!exists(file)) return manifest;
    std::istringstream lines(ReadFile(file));
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name;
        std::getline(fields, name, '\t');
        Record& record = manifest[name];
        std::getline(fields, record.hash, '\t');
        for (std::string written; std::getline(fields, written, '\t');) record.files.push_back(written);
    }
    return manifest;
}

void WriteManifest(const Path& file, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, record] : manifest) {
        text += name + '\t' + record.hash;
        for (const std::string& written : record.files) text += '\t' + written;
        text += '\n';
    }
    WriteFile(file, text);
}

std::string HashOf(const BakeJob& job) {
    // The standard lets std::hash give other values in another run of the program. That would only
    // make jobs due again.
    return fmt::format("{:016x}", std::hash<std::string>{}(job.inputs));
}

bool IsCurrent(const Record& record, const BakeJob& job, const Path& out) {
    return record.hash == HashOf(job) &&
           std::ranges::all_of(record.files, [&](const std::string& file) { return exists(out / file); });
}

// Compares with the files of all jobs, so a file that passed from one job to another stays. A
// failed job has no new record, so its earlier files go too.
void RemoveStaleFiles(const Manifest& before, const Manifest& after, const Path& out) {
    std::set<std::string> kept;
    for (const auto& [name, record] : after) kept.insert(record.files.begin(), record.files.end());
    for (const auto& [name, record] : before) {
        for (const std::string& file : record.files) {
            if (!kept.contains(file)) remove(out / file);
        }
    }
}

// The shared counter hands each index to one worker. The threads join when the vector is
// destroyed, so the function returns after all jobs are done. The action must not throw, as an
// exception leaving a thread ends the program.
void ForEachInParallel(const std::vector<const BakeJob*>& jobs, const std::function<void(const BakeJob&)>& action) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence at least 1.
    std::vector<std::jthread> workers(std::min<size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < jobs.size(); i = next++) action(*jobs[i]);
        });
    }
}

}  // namespace

BakeReport RunJobs(const BakeJobs& jobs, const Path& out) {
    const Manifest before = ReadManifest(out / kManifestFile);
    Manifest after;
    std::vector<const BakeJob*> due;
    for (const BakeJob& job : jobs) {
        const auto known = before.find(job.name);
        if (known != before.end() && IsCurrent(known->second, job, out)) {
            after.insert(*known);
        } else {
            due.push_back(&job);
        }
    }

    BakeReport report;
    std::mutex mutex;
    ForEachInParallel(due, [&](const BakeJob& job) {
        try {
            // Runs before the lock is taken, or the jobs would bake one at a time. The lock guards
            // only the new manifest and the report.
            Record record{HashOf(job), job.run(out)};
            const std::scoped_lock lock(mutex);
            after[job.name] = std::move(record);
            ++report.baked;
        } catch (const std::exception& error) {
            const std::scoped_lock lock(mutex);
            report.errors.emplace_back(error.what());
        }
    });
    // Workers finish in no fixed order, so sorting keeps the report the same from run to run.
    std::ranges::sort(report.errors);

    RemoveStaleFiles(before, after, out);
    // Written last: if the run stops earlier, the old hashes remain and the changed jobs are due
    // again.
    WriteManifest(out / kManifestFile, after);
    return report;
}

}  // namespace slurpkin::bake
