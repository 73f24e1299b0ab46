/*
 * Places and draws the escape and progress texts. Erasing means drawing the same text again in
 * white, so the surface's size and the percentage must still be those of the visible text.
 */
#include "shell/plots/status_texts.h"

namespace shell {

platform::Point StatusPlace::On(const platform::Surface& surface) const {
  return {from_right ? surface.Width() - x : x, surface.Height() - above_bottom};
}

// Integer division truncates, so 199 of 200 shows 99%; total must not be 0.
std::string ProgressText(long done, long total) { return "Trajectory (" + std::to_string(done * 100 / total) + "%)"; }

void StatusTexts::DrawEscapeText(platform::Surface& surface, platform::Colour colour) const {
  surface.TextOut(layout_.escape.On(surface), kEscapeText, colour);
}

void StatusTexts::DrawProgress(platform::Surface& surface, long done, long total, platform::Colour colour) const {
  surface.TextOut(layout_.progress.On(surface), ProgressText(done, total), colour);
}

void StatusTexts::UpdateProgress(platform::Surface& surface, long done, long total, bool interrupted) const {
  DrawProgress(surface, done, total, done * 100 / total >= 100 ? platform::kWhite : kStatusRed);
  if (interrupted) DrawProgress(surface, done, total, platform::kWhite);
}

}  // namespace shell
