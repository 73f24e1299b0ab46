/*
 * Prepares the surface a run draws on and afterwards saves it under the PNG and BMP paths that
 * were given.
 */
#include "batch/plot_output.h"

#include "batch/command_output.h"

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "shell/image/bmp_file.h"
#include "shell/image/dib.h"

namespace mcsim {
namespace {

// An empty encoding is a failure to write, reported as such.
bool WritePicture(std::string_view command, const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) {
    std::cerr << "mcsim " << command << ": cannot write " << path << '\n';
    return false;
  }
  return WriteOutputFile(command, path, bytes);
}

}  // namespace

std::optional<platform::Surface> RunPictureSurface(const RunOptions& options) {
  // With a view named, the picture is not the run's own, so there is no surface to draw on.
  if (!WantsPicture(options) || !options.view.empty()) return std::nullopt;
  return platform::Surface(options.width, options.height);
}

bool WritePictures(std::string_view command, const RunOptions& options, const platform::Surface& client) {
  bool ok = true;
  if (!options.png_path.empty()) {
    // The icon bar takes the top rows of the client area, so the copy starts below it and is
    // shorter by as many rows.
    const int rows = client.Height() - shell::kIconBarRows;
    platform::Surface plot(client.Width(), rows);
    plot.CopyFrom(client, {0, shell::kIconBarRows, client.Width(), client.Height()}, {0, 0});
    ok = WritePicture(command, options.png_path, plot.EncodePng()) && ok;
  }
  if (!options.bmp_path.empty()) {
    shell::Dib dib = shell::BuildDib(client);
    shell::CompleteDibHeader(dib);
    // WritePicture stands before ok, so the BMP is still tried after a failed PNG, while the
    // result stays false.
    ok = WritePicture(command, options.bmp_path, shell::BmpFileBytes(dib)) && ok;
  }
  return ok;
}

}  // namespace mcsim
