// What SNAPIMG does with its image: the check that the window lies on the
// screen, Copy and Paste through the clipboard, Save As a 256-colour BMP or
// a 16- or 256-colour icon, and Print. Every export writes the held image at
// its displayed size.
#pragma once

namespace platform {
class PrintSetup;
}

namespace snapimg {

class SnapImgProgram;

// False, after "Set the BMP Window inside the screen!", when the window
// reaches beyond the screen.
bool CheckWindowInsideScreen(SnapImgProgram& program);

void CopyImage(SnapImgProgram& program);
void PasteImage(SnapImgProgram& program);
void SaveAsBmp(SnapImgProgram& program);
// Built in memory, then written once through a temporary file beside the
// chosen one; a failure is reported and leaves any existing file as it was.
void SaveAsIcon(SnapImgProgram& program, bool colours_256);
void PrintImage(SnapImgProgram& program, platform::PrintSetup& setup);

}  // namespace snapimg
