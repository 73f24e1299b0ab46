/*
 * Reads one element constant and turns each failed lookup into the number the field already shows,
 * so callers always get a value. Only a missing file is reported, both to the user and through the
 * flag.
 */
#include "shell/frame/element_lookup.h"

#include "physics/text_number.h"
#include "shell/platform/message_box.h"
#include "shell/records/data_file_path.h"
#include "shell/records/element_record.h"

namespace shell {

double LookupElementValue(const platform::Window* owner, const ElementFile& file, int n,
                          const mcshell::ValueRange& range, std::string_view fallback, bool& file_missing) {
  // Cleared first because LookUpWeightAndDensity tests the flag after each call.
  file_missing = false;
  const mcshell::ElementValue read = mcshell::ReadElementValue(mcshell::DataFilePath(file.name), n, range);
  switch (read.status) {
    case mcshell::LookupStatus::kFound: return read.value;
    case mcshell::LookupStatus::kFileMissing:
      platform::MessageBox(owner, file.missing_warning, "WARNING",
                           {platform::MessageButtons::kOk, platform::MessageIcon::kWarning});
      file_missing = true;
      break;
    // These cases give no message and leave the flag false, so the caller carries on.
    case mcshell::LookupStatus::kNoRecord:
    case mcshell::LookupStatus::kValueTooLong:
    case mcshell::LookupStatus::kValueUnusable: break;
  }
  return mcphysics::Atof(fallback);
}

}  // namespace shell
