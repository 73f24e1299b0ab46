// The specimen and run parameters of DEPTHMC as the dialogs keep them: each
// input as the text typed and as the number converted from it.
#pragma once

#include <string>

#include "depthdist/engine/depth_run.h"
#include "depthdist/xraydata/xray_lookups.h"

namespace depthmc {

// Name, Z, A, density and its text, as the specimen selection sets them.
using DepthSpecimen = xraydata::Specimen;

// Silicon, the specimen before any selection.
DepthSpecimen DefaultDepthSpecimen();

struct DepthRunParams {
  std::string e0_text = "10";       // beam voltage, kV
  std::string tilt_text = "0";      // specimen tilt, degrees
  std::string n_text = "19";        // trajectory number
  std::string takeoff_text = "30";  // take-off angle, degrees
  double e0 = 10;
  double tilt = 0;
  int n = 19;
  double takeoff = 30;
  int show_phi_bars = 1;  // 0: depth bars drawn during the run ("Yes"); 1: stored only ("No")
};

// The numbers read from the texts as the dialog reads them (atof, atoi).
void ConvertTexts(DepthRunParams& params);

DepthRunInput InputOf(const DepthSpecimen& specimen, const DepthRunParams& params);

}  // namespace depthmc
