#pragma once
// The folders the program uses on this workstation.
//
//   Data     per-workstation files the program writes (logs, autosave, exports) and the demo
//            company file: $XDG_DATA_HOME/qx/QX_CARGAVTA/ (owner-only when made here)
//   Config   per-workstation settings (the suite's INI files): $XDG_CONFIG_HOME/qx/QX_CARGAVTA/
//   Temp     scratch files: a private "tmp/" folder inside the data folder (owner-only), so that
//            scratch files survive a crash for recovery and no other account can plant or read
//            them, which a shared /tmp would allow
//   Program  read-only files shipped with the program: the executable's folder
//
// Each folder is chosen, first match wins, by a programmatic override (SetOverride), then by the
// environment variable QX_DATA_DIR, QX_CONFIG_DIR, QX_TEMP_DIR or QX_PROGRAM_DIR, then by the
// default above. Every path comes back absolute and ends in "/", so that a file name can be
// appended directly. Data, Config and Temp are created when asked for (best effort: a folder
// that cannot be made is still returned, and the write that follows reports the failure).
#include <QString>
#include <array>
#include <optional>

namespace shell {

enum class Folder { Data = 0, Config, Temp, Program };

class Folders {
 public:
  Folders() = default;

  QString DataFolder() const { return Path(Folder::Data); }
  QString ConfigFolder() const { return Path(Folder::Config); }
  QString TempFolder() const { return Path(Folder::Temp); }
  QString ProgramFolder() const { return Path(Folder::Program); }
  QString Path(Folder folder) const;

  // Programmatic override of one folder (tests, or a folder given at start-up). An empty text
  // removes the override.
  void SetOverride(Folder folder, const QString& path);
  void ClearOverrides();

  // The environment variable that moves a folder ("QX_DATA_DIR"...).
  static const char* EnvironmentVariable(Folder folder);

 private:
  QString Chosen(Folder folder) const;
  std::array<std::optional<QString>, 4> overrides_;
};

// "dir" -> "/abs/dir/": absolute, cleaned, with one trailing "/".
QString WithTrailingSeparator(const QString& path);

}  // namespace shell
