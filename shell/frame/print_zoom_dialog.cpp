// The print zoom dialog: the scroll bar and the edit field both set the zoom at
// once; a typed value outside the limits is kept as typed until the dialog
// closes, then refused.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "shell/frame/dialog_failure.h"
#include "shell/frame/plot_printing.h"
#include "shell/platform/dialog.h"
#include "shell/platform/message_box.h"

namespace shell {
namespace {

platform::DialogTemplate PrintZoomTemplate(const PrintZoomControls& c, const PrintZoomTexts& texts) {
  using platform::ControlKind;
  return {texts.template_name,
          texts.caption,
          40, 40, 180, 76,
          {
              {ControlKind::kStatic, -1, texts.label, 10, 8, 160, 10},
              {ControlKind::kEdit, c.edit, "", 10, 24, 32, 12},
              {ControlKind::kHScrollBar, c.scroll_bar, "", 50, 25, 120, 10},
              {ControlKind::kDefaultButton, c.ok, "OK", 30, 50, 50, 14},
              {ControlKind::kButton, c.cancel, "Cancel", 100, 50, 50, 14},
          },
          texts.font_face,
          texts.font_points};
}

int Clamped(int zoom) { return std::clamp(zoom, kMinPrintZoom, kMaxPrintZoom); }

// print_zoom_ is the caller's own variable, changed while the dialog is still open. working_ is
// the number last read from the edit field, unclamped, which the check after the dialog needs;
// saved_ is the zoom at opening, to go back to.
class PrintZoomHandler : public platform::DialogHandler {
 public:
  PrintZoomHandler(const PrintZoomControls& controls, int& print_zoom)
      : c_(controls), print_zoom_(print_zoom), saved_(print_zoom), working_(print_zoom) {}

  int working() const { return working_; }
  int saved() const { return saved_; }

  void OnInit(platform::Dialog& dialog) override {
    dialog.SetScrollRange(c_.scroll_bar, kMinPrintZoom, kMaxPrintZoom);
    dialog.SetScrollPos(c_.scroll_bar, print_zoom_);
    // Three characters are enough for the upper limit, 100.
    dialog.LimitText(c_.edit, 3);
    dialog.SetItemText(c_.edit, std::to_string(print_zoom_));
  }

  void OnHScroll(platform::Dialog& dialog, int id, platform::ScrollAction action, int position) override {
    if (id != c_.scroll_bar) return;
    int zoom = print_zoom_;
    switch (action) {
      case platform::ScrollAction::kLineLeft: zoom -= 1; break;
      case platform::ScrollAction::kLineRight: zoom += 1; break;
      case platform::ScrollAction::kPageLeft: zoom -= 10; break;
      case platform::ScrollAction::kPageRight: zoom += 10; break;
      case platform::ScrollAction::kThumbTrack:
      case platform::ScrollAction::kThumbPosition: zoom = position; break;
      case platform::ScrollAction::kEnd: break;
    }
    // From 25, a page left gives 15, which becomes 20; at 20 a further step left changes nothing
    // and returns before the controls are written.
    zoom = Clamped(zoom);
    if (zoom == print_zoom_) return;
    print_zoom_ = zoom;
    ShowZoom(dialog);
  }

  void OnCommand(platform::Dialog& dialog, int id, platform::DialogNotification notification) override {
    if (id == c_.edit && notification == platform::DialogNotification::kChange) {
      // atoi gives 0 for an empty field, so emptying it moves the zoom to 20 and leaves working_
      // at 0, which is refused if OK is clicked then.
      working_ = std::atoi(dialog.GetItemText(c_.edit, 3).c_str());
      if (working_ != print_zoom_) {
        // The edit field is not rewritten here, so a number can be typed digit by digit: for 75 in
        // an emptied field, the 7 gives a zoom of 20 and the 5 then makes it 75.
        print_zoom_ = Clamped(working_);
        dialog.SetScrollPos(c_.scroll_bar, print_zoom_);
      }
    } else if (id == c_.ok && notification == platform::DialogNotification::kClicked) {
      dialog.End(platform::kIdOk);
    } else if (id == c_.cancel && notification == platform::DialogNotification::kClicked) {
      // working_ goes back too; otherwise an out-of-range number typed before Cancel would still
      // bring up the warning after the dialog.
      print_zoom_ = working_ = saved_;
      dialog.End(platform::kIdCancel);
    }
  }

  void OnClose(platform::Dialog& dialog) override {
    print_zoom_ = saved_;
    ShowZoom(dialog);
    // Set after ShowZoom, so that it ends as saved_ even if the new edit text comes back through
    // OnCommand as a change.
    working_ = saved_;
    dialog.End(platform::kIdCancel);
  }

 private:
  void ShowZoom(platform::Dialog& dialog) {
    dialog.SetScrollPos(c_.scroll_bar, print_zoom_);
    dialog.SetItemText(c_.edit, std::to_string(print_zoom_));
  }

  const PrintZoomControls& c_;
  int& print_zoom_;
  int saved_;
  int working_;
};

}  // namespace

void PrintZoomDialog(const platform::Window& window, const PrintZoomControls& controls, int& print_zoom,
                     const PrintZoomTexts& texts) {
  const platform::DialogTemplate dialog_template = PrintZoomTemplate(controls, texts);
  PrintZoomHandler handler(controls, print_zoom);
  if (platform::DialogBox(dialog_template, &window, handler) < 0) {
    ShowDialogFailure(&window, texts.failure);
    return;
  }
  // By now print_zoom holds the clamped value. Opened at 80 and confirmed with 150 typed, it is
  // 100 here while working() is 150, so it returns to 80 and the warning is shown.
  if (handler.working() < kMinPrintZoom || handler.working() > kMaxPrintZoom) {
    print_zoom = handler.saved();
    platform::MessageBox(&window, texts.out_of_limits, texts.out_of_limits_caption,
                         {platform::MessageButtons::kOk, platform::MessageIcon::kStop});
  }
}

}  // namespace shell
