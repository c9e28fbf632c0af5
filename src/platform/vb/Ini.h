#pragma once
// Profile files (INI) read and written with the rules of the Windows profile functions, which the
// suite's KV000pr.INI follows:
// - sections and keys match without regard to letter case; a section name may hold blanks and
//   "|" ("[SERVIDOR|PUESTO 1]");
// - a key line is "key=value": the key is the text before the first "=", the value the text
//   after it, both without surrounding blanks; a value enclosed in one pair of double (or single)
//   quotes is read without them;
// - lines that begin with ";" are comments; lines before the first section belong to none;
// - an absent file, section or key gives the default;
// - the file is Windows-1252 text with CRLF line ends; a write changes only the line of its key
//   (or adds the key at the end of its section, or appends the section at the end of the file)
//   and leaves every other line as it was;
// - the file name and the folders of its path match without regard to letter case, so that
//   "KV000pr.INI" and "kv000pr.ini" open the same file.
// Every call reads the file anew, as the Windows functions do, so other programs' changes show.
// A write (or delete) holds a lock on the file from its reading to its saving (the lock file
// "<file>.lock" beside it, there only meanwhile), so that programs and threads writing one file
// at once keep every key; a write that cannot get the lock within a few seconds fails.
#include <QString>
#include <QStringList>
#include <optional>

namespace vb {

class IniFile {
 public:
  explicit IniFile(const QString& path);

  // The path as found on disk (letter case of the existing folders and file), or as given.
  QString Path() const;
  bool Exists() const;

  QString Read(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
  // The value, or nullopt when the section or key is absent.
  std::optional<QString> Find(const QString& section, const QString& key) const;
  QStringList Sections() const;
  QStringList Keys(const QString& section) const;

  // Writes key=value, creating the file (and the section) when needed. False when the file cannot
  // be written, or when the section or key could not be read back (a section with "]", a key with
  // "=" or starting with "[" or ";", line breaks in either); line breaks in the value become blanks.
  bool Write(const QString& section, const QString& key, const QString& value);
  // Removes the key's line / the whole section. True when the file is as asked afterwards.
  bool DeleteKey(const QString& section, const QString& key);
  bool DeleteSection(const QString& section);

 private:
  QString path_;
};

// The Windows functions' forms: a null value deletes the key, a null key deletes the section.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName);
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName);

// The path with its existing folders and file matched without regard to letter case; "\" is
// taken as a folder separator. Parts that do not exist are kept as given.
QString ResolvePathIgnoringCase(const QString& path);

}  // namespace vb
