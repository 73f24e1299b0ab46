/*
 * Runs the points of a sweep and turns their results into printed lines, JSON and CSV. RunSweep
 * wraps the caller's runner, has the points run by RunPointsHere or, with ranks, by
 * RunPointsOnRanks, and then walks the results in grid order, so the outputs do not depend on
 * which point finished first. Workers share a counter of the next point and a budget of threads,
 * and each writes only the slots of the points it claimed. The outputs are built after all workers
 * have joined, so they read the results without a lock.
 */
#include "batch/sweep_run.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "batch/progress_bar.h"
#include "batch/sweep_ranks.h"
#include "physics/text_number.h"

namespace mcsim {
namespace {

using Results = SweepResults;

// The threads of a sweep, handed out to the points as they start.
class ThreadBudget {
 public:
  explicit ThreadBudget(int threads) : free_(threads) {}

  // Waits until a thread is free, then takes up to `wanted` of the free ones.
  int Take(int wanted) {
    // A caller can get fewer threads than it wants but never none: with 8 free, a request for 3
    // gets 3 and a following request for 6 gets the remaining 5. Each caller must hand back the
    // number it was given, not the number it asked for.
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [this] { return free_ > 0; });
    const int taken = std::min(wanted, free_);
    free_ -= taken;
    return taken;
  }

  void Give(int threads) {
    {
      const std::lock_guard lock(mutex_);
      free_ += threads;
    }
    // Wakes all waiters, since the threads given back may be enough for several points; those that
    // find none left go on waiting.
    freed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  int free_;
};

}  // namespace

void RunPointsHere(SweepResults& results, std::size_t first, std::size_t end, int threads,
                   const SweepRunner& runner) {
  // Returns before the progress bar is made. Past this point `threads` must be at least 1, or Take
  // would wait for ever.
  if (first >= end) return;
  const std::size_t count = end - first;
  std::atomic<std::size_t> next{first};
  ThreadBudget budget(threads);
  std::mutex progress_mutex;
  std::size_t finished = 0;
  ProgressBar progress(stderr);
  const auto work = [&] {
    // The key is tested before the counter moves on, so no new point is claimed after Ctrl-C. The
    // atomic increment gives each index to one worker; a worker ends when the index it draws is at
    // or past `end`.
    for (std::size_t point; !InterruptKey::Pressed() && (point = next++) < end;) {
      const int taken = budget.Take(runner.wanted(point));
      // Tested again because Take may have waited a long time. The slot then stays empty, but the
      // threads still go back, so that other waiting workers wake up and can stop too.
      if (!InterruptKey::Pressed()) results[point] = runner.run(point, taken, nullptr);
      budget.Give(taken);
      // Guards both the count and the bar, which all workers share.
      const std::lock_guard lock(progress_mutex);
      progress.Update(static_cast<long>(++finished), static_cast<long>(count));
    }
  };
  // The calling thread is one of the workers, so 3 points on 8 threads start 2 more, and the rest
  // of the threads can go to the points through the budget.
  const int workers = static_cast<int>(std::min<std::size_t>(count, static_cast<std::size_t>(threads)));
  std::vector<std::thread> others;
  for (int w = 1; w < workers; ++w) others.emplace_back(work);
  work();
  for (std::thread& other : others) other.join();
  progress.Clear();
}

namespace {

// What the printed lines and the CSV need of a point's document: its lines
// and its tally without the bins, so that a large grid stays small in memory
// when no JSON is written.
void KeepLinesAndScalars(Json& document) {
  // A document without a tally is left as it is.
  if (!document.contains("tally")) return;
  Json tally = Json::object();
  for (const auto& [key, member] : document["tally"].items())
    if (!member.is_array() && !(member.is_object() && member.contains("value") && member["value"].is_array()))
      tally[key] = member;
  // The new object is complete before it replaces the old one, so the lines are still there to be
  // copied.
  document = {{"lines", document["lines"]}, {"tally", std::move(tally)}};
}

// "eo=5, tilt=30": the values of a point, for messages.
std::string PointText(const std::vector<SweepAxis>& axes, std::size_t point) {
  const std::vector<std::string_view> values = PointValues(axes, point);
  std::string text;
  for (std::size_t a = 0; a < axes.size(); ++a)
    text += (a == 0 ? "" : ", ") + axes[a].name + "=" + std::string(values[a]);
  return text;
}

Json PointParams(const std::vector<SweepAxis>& axes, std::size_t point) {
  const std::vector<std::string_view> values = PointValues(axes, point);
  Json params = Json::object();
  for (std::size_t a = 0; a < axes.size(); ++a) params[axes[a].name] = mcphysics::Atof(values[a]);
  return params;
}

std::string SweepJson(const RunOptions& options, const Results& results) {
  Json json;
  // The seed must be set by now, as SweepCommand does before it calls RunSweep.
  json["seed"] = *options.seed;
  Json& sweep = json["sweep"] = Json::array();
  for (const SweepAxis& axis : options.sweep) {
    Json values = Json::array();
    for (const std::string& value : axis.values) values.push_back(mcphysics::Atof(value));
    sweep.push_back({{"name", axis.name}, {"values", values}});
  }
  Json& points = json["points"] = Json::array();
  for (std::size_t i = 0; i < results.size(); ++i) {
    // Points not run are left out, so a place in this array need not be the grid index; the
    // "point" member tells which values an entry belongs to.
    if (!results[i]) continue;
    Json point = {{"point", PointParams(options.sweep, i)}};
    if (!results[i]->error.empty()) point["error"] = results[i]->error;
    for (const auto& [key, member] : results[i]->document.items()) point[key] = member;
    points.push_back(std::move(point));
  }
  return JsonText(json);
}

// A scalar of the JSON as a CSV cell: numbers in their shortest exact form,
// text quoted when it holds a comma, a quote or a line break.
std::string CsvCell(const Json& value) {
  if (value.is_number_float()) {
    // Room enough for the shortest form of any double, which takes at most 24 characters. to_chars
    // writes no terminating zero, so the string is made from the two ends.
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value.get<double>()).ptr};
  }
  if (value.is_string()) {
    const std::string text = value.get<std::string>();
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A quote inside the text is doubled, so a"b becomes "a""b".
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
  }
  if (value.is_null()) return "";
  return value.dump();
}

bool IsValueWithError(const Json& member) {
  return member.is_object() && member.contains("value") && member.contains("error") &&
         !member["value"].is_array();
}

// The CSV columns of a point's tally: each coefficient or fraction with its
// standard error first, then the other scalars; arrays (the bins) stay in
// the JSON.
std::vector<std::pair<std::string, Json>> TallyCells(const Json& tally) {
  std::vector<std::pair<std::string, Json>> cells;
  for (const auto& [key, member] : tally.items()) {
    if (!IsValueWithError(member)) continue;
    cells.emplace_back(key, member["value"]);
    cells.emplace_back(key + "_error", member["error"]);
  }
  // A second pass, so that the plain scalars come after all the pairs whatever their order in the
  // tally.
  for (const auto& [key, member] : tally.items())
    if (member.is_primitive()) cells.emplace_back(key, member);
  return cells;
}

std::string SweepCsv(const RunOptions& options, const Results& results) {
  std::vector<std::string> columns;
  for (const SweepAxis& axis : options.sweep) columns.push_back(axis.name);
  // The first point that ran without an error names the tally columns. Rows are matched to them by
  // position, so the points' tallies need the same members in the same order. When no point
  // succeeded, only the axes are left as columns.
  for (const std::optional<SweepPointResult>& result : results) {
    if (!result || !result->error.empty()) continue;
    for (const auto& [name, value] : TallyCells(result->document["tally"])) columns.push_back(name);
    break;
  }
  std::string csv;
  for (std::size_t c = 0; c < columns.size(); ++c) csv += (c == 0 ? "" : ",") + columns[c];
  csv += '\n';
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (!results[i]) continue;
    const std::vector<std::string_view> values = PointValues(options.sweep, i);
    std::vector<std::string> cells(values.begin(), values.end());
    if (results[i]->error.empty())
      for (const auto& [name, value] : TallyCells(results[i]->document["tally"])) cells.push_back(CsvCell(value));
    // Pads the row of a failed point, which has only its axis values: with 2 axes and 3 tally
    // columns it reads "5,30,,,".
    cells.resize(columns.size());
    for (std::size_t c = 0; c < cells.size(); ++c) csv += (c == 0 ? "" : ",") + cells[c];
    csv += '\n';
  }
  return csv;
}

}  // namespace

int RunSweep(std::string_view command, const RunOptions& options, int threads, const SweepRunner& runner) {
  const std::size_t count = PointCount(options.sweep);
  const InterruptKey interrupt_key;
  const bool json = !options.json_path.empty();
  // Trims each document as soon as its point is done, so full grids of bins do not pile up in
  // memory. The CSV comes out the same from a trimmed document, because TallyCells passes over the
  // arrays. The lambda holds references to locals, so `kept` must not outlive this call.
  const SweepRunner kept{[&](std::size_t point, int point_threads, Ranks* ranks) {
                           SweepPointResult result = runner.run(point, point_threads, ranks);
                           if (!json) KeepLinesAndScalars(result.document);
                           return result;
                         },
                         runner.wanted};
  Results results(count);
  if (options.ranks != nullptr) {
    RunPointsOnRanks(results, threads, kept, *options.ranks);
    // The other ranks end with 0 even when a point failed; rank 0 reports the failure in its own
    // status.
    if (options.ranks->Rank() != 0) return 0;  // rank 0 holds every point and writes them
  } else {
    RunPointsHere(results, 0, count, threads, kept);
  }

  std::string text;
  std::size_t run_count = 0;
  bool failed = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!results[i]) continue;
    // Counts failed points as well, since they did run; only empty slots make the sweep count as
    // cut short.
    ++run_count;
    if (!results[i]->error.empty()) {
      std::cerr << "mcsim " << command << ": at " << PointText(options.sweep, i) << ": " << results[i]->error << '\n';
      failed = true;
      continue;
    }
    for (const Json& line : results[i]->document["lines"]) text += line.get<std::string>() + '\n';
  }
  // Either sign of Ctrl-C is enough: a point never started, or one stopped part way. With 7 of 10
  // slots filled it reads "interrupted after 7 of 10 points".
  const std::string interruption =
      run_count < count || std::any_of(results.begin(), results.end(),
                                       [](const auto& result) { return result && result->interrupted; })
          ? "interrupted after " + std::to_string(run_count) + " of " + std::to_string(count) + " points"
          : "";
  const int status = FinishRun(command, options,
                               {interruption, text, *options.seed, [&] { return SweepJson(options, results); },
                                [&] { return SweepCsv(options, results); }, nullptr, {}});
  // A failed point raises a status of 0 to 1 but does not hide a higher one from FinishRun.
  return failed ? std::max(status, 1) : status;
}

}  // namespace mcsim
