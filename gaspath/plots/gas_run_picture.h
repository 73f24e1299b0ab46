// VAPORMC's run picture: the gas column with its aperture plates, the
// specimen with its label and markers, the status texts while it runs, and
// the result line at the aperture plane when it ends.
#pragma once

#include <string>

#include "gaspath/engine/gas_parameter_store.h"
#include "gaspath/engine/gas_run.h"
#include "shell/plots/status_texts.h"

namespace vapormc {

inline constexpr shell::RunStatusLayout kRunStatusLayout{.escape = {225, 25, true}, .progress = {150, 25}};

// The start of a run on a white client-sized surface.
void DrawRunStart(platform::Surface& surface, const shell::StatusTexts& status, const GasParameterStore& params,
                  const GasRun& run);

// The end of a run: the header retyped after an interruption (from
// `header_as_typed` to the header of `params`), the escape text erased, the
// side margins cleared, the specimen label again and the line of the
// backscattered electrons at the aperture.
void DrawRunEnd(platform::Surface& surface, const shell::StatusTexts& status, const std::string& header_as_typed,
                const GasParameterStore& params, const GasRun& run, bool shown_name, bool interrupted);

// "Specimen :" beside the specimen surface, with Z, W and Rho typed in or the
// library's name.
void DrawSpecimenLabel(platform::Surface& surface, const GasPlotGeometry& geometry,
                       const simcore::MaterialParams& specimen, bool show_name);

// Whites out the 20-pixel side margins from the aperture's row down, where
// trajectories may have been drawn.
void ClearSideMargins(platform::Surface& surface);

}  // namespace vapormc
