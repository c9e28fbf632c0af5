#include "platform/vb/Ini.h"

#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLockFile>
#include <QThread>
#include <QSaveFile>
#include <dirent.h>
#include <functional>
#include <vector>

#include "platform/vb/Codepage.h"
#include "platform/vb/Strings.h"

namespace vb {

namespace {

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString TrimBlanks(const QString& s) {
  qsizetype b = 0;
  qsizetype e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

struct Line {
  enum Kind { Other, Section, Key } kind = Other;
  QByteArray raw;  // as in the file, without its line end
  QString name;    // section or key name
  QString value;   // key value, as written (quotes kept)
};

Line Classify(const QByteArray& raw) {
  Line l;
  l.raw = raw;
  const QString text = FromWindows1252(raw);
  const QString t = TrimBlanks(text);
  if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return l;
  if (t.startsWith(QLatin1Char('['))) {
    const qsizetype close = t.lastIndexOf(QLatin1Char(']'));
    l.kind = Line::Section;
    l.name = TrimBlanks(close > 0 ? t.mid(1, close - 1) : t.mid(1));
    return l;
  }
  l.kind = Line::Key;
  const qsizetype eq = t.indexOf(QLatin1Char('='));
  if (eq < 0) {
    l.name = t;
  } else {
    l.name = TrimBlanks(t.left(eq));
    l.value = TrimBlanks(t.mid(eq + 1));
  }
  return l;
}

std::vector<Line> Load(const QString& path, bool* exists = nullptr) {
  std::vector<Line> lines;
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    if (exists) *exists = false;
    return lines;
  }
  if (exists) *exists = true;
  const QByteArray all = f.readAll();
  qsizetype start = 0;
  const qsizetype n = all.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = all[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(Classify(all.mid(start, i - start)));
      if (c == '\r' && i + 1 < n && all[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < n) lines.push_back(Classify(all.mid(start)));
  return lines;
}

bool Save(const QString& path, const std::vector<Line>& lines) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray out;
  for (const Line& l : lines) {
    out += l.raw;
    out += "\r\n";
  }
  if (f.write(out) != out.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

// [first line after the header, end) of the first section with the name; header index in *header.
bool FindSection(const std::vector<Line>& lines, const QString& section, std::size_t* header, std::size_t* end) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k].kind == Line::Section && Igual(lines[k].name, section)) {
      std::size_t e = k + 1;
      while (e < lines.size() && lines[e].kind != Line::Section) ++e;
      *header = k;
      *end = e;
      return true;
    }
  }
  return false;
}

QString Unquote(const QString& v) {
  if (v.size() >= 2) {
    const QChar q = v[0];
    if ((q == QLatin1Char('"') || q == QLatin1Char('\'')) && v.back() == q) return v.mid(1, v.size() - 2);
  }
  return v;
}

bool HasBreak(const QString& s) { return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n')); }

bool ValidSection(const QString& section) {
  const QString t = TrimBlanks(section);
  return !t.isEmpty() && !t.contains(QLatin1Char(']')) && !HasBreak(section);
}

bool ValidKey(const QString& key) {
  const QString t = TrimBlanks(key);
  return !t.isEmpty() && !t.contains(QLatin1Char('=')) && !t.startsWith(QLatin1Char('[')) &&
         !t.startsWith(QLatin1Char(';')) && !HasBreak(key);
}

Line MakeLine(const QString& text) { return Classify(ToWindows1252(text)); }

// Held over a write's read-modify-write, so that two programs (or threads) writing keys of one
// file do not lose each other's keys: a lock file beside the file ("<file>.lock", removed again
// at the end). The lock of a program that died is taken over; one that is not freed within a few
// seconds makes the write fail.
class WriteLock {
 public:
  explicit WriteLock(const QString& path) : lock_(path + QStringLiteral(".lock")) {
    lock_.setStaleLockTime(kStaleMs);
    // Asked again every few milliseconds (QLockFile's own wait doubles its pauses, which under
    // contention can outlast the whole wait).
    QElapsedTimer waited;
    waited.start();
    // A folder that cannot hold the lock file (missing, read-only) fails at once.
    while (!(locked_ = lock_.tryLock(0)) && lock_.error() == QLockFile::LockFailedError &&
           waited.elapsed() < kWaitMs) {
      QThread::msleep(kPauseMs);
    }
  }
  bool Locked() const { return locked_; }

 private:
  static constexpr int kWaitMs = 5000;
  static constexpr int kPauseMs = 2;
  static constexpr int kStaleMs = 10000;
  QLockFile lock_;
  bool locked_ = false;
};

// A removal from a section of an existing file: under the file's lock, `remove` gets the lines
// and the section's bounds (header line, end) and says whether it removed anything, which is
// then saved. No file or no section: nothing to remove, true.
using Removal = std::function<bool(std::vector<Line>& lines, std::size_t header, std::size_t end)>;
bool RemoveFromSection(const QString& path, const QString& section, const Removal& remove) {
  if (!QFileInfo::exists(path)) return true;
  const WriteLock lock(path);
  if (!lock.Locked()) return false;
  bool exists = false;
  std::vector<Line> lines = Load(path, &exists);
  if (!exists) return true;
  std::size_t header = 0;
  std::size_t end = 0;
  if (!FindSection(lines, TrimBlanks(section), &header, &end)) return true;
  return remove(lines, header, end) ? Save(path, lines) : true;
}

// The first entry of a folder (in the folder's own order, "." and ".." left out) whose name is
// `name` without regard to case; empty when there is none or the folder cannot be read. The
// entries are read as the system lists them, with no file's details looked up.
QString EntryIgnoringCase(const QString& folder, const QString& name) {
  DIR* dir = opendir(QFile::encodeName(folder).constData());
  if (!dir) return QString();
  QString found;
  while (const dirent* e = readdir(dir)) {
    if (qstrcmp(e->d_name, ".") == 0 || qstrcmp(e->d_name, "..") == 0) continue;
    const QString entry = QFile::decodeName(e->d_name);
    if (Igual(entry, name)) {
      found = entry;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

QString ResolvePathIgnoringCase(const QString& input) {
  QString path = input;
  path.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const bool absolute = path.startsWith(QLatin1Char('/'));
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  QString current = absolute ? QStringLiteral("/") : QString();
  bool resolving = true;
  for (const QString& part : parts) {
    QString next = part;
    if (resolving && part != QLatin1String(".") && part != QLatin1String("..")) {
      const QString dirPath = current.isEmpty() ? QStringLiteral(".") : current;
      const QString candidate = current.isEmpty() ? part : (current.endsWith(QLatin1Char('/')) ? current + part : current + QLatin1Char('/') + part);
      if (!QFileInfo::exists(candidate)) {
        const QString entry = EntryIgnoringCase(dirPath, part);
        if (entry.isEmpty()) {
          resolving = false;
        } else {
          next = entry;
        }
      }
    }
    if (current.isEmpty()) current = next;
    else if (current.endsWith(QLatin1Char('/'))) current += next;
    else current += QLatin1Char('/') + next;
  }
  return current;
}

IniFile::IniFile(const QString& path) : path_(path) {}

QString IniFile::Path() const { return ResolvePathIgnoringCase(path_); }

bool IniFile::Exists() const { return QFileInfo(Path()).isFile(); }

std::optional<QString> IniFile::Find(const QString& section, const QString& key) const {
  const std::vector<Line> lines = Load(Path());
  std::size_t header = 0;
  std::size_t end = 0;
  if (!FindSection(lines, TrimBlanks(section), &header, &end)) return std::nullopt;
  const QString k = TrimBlanks(key);
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines[i].kind == Line::Key && Igual(lines[i].name, k)) return Unquote(lines[i].value);
  }
  return std::nullopt;
}

QString IniFile::Read(const QString& section, const QString& key, const QString& defaultValue) const {
  const auto v = Find(section, key);
  return v ? *v : defaultValue;
}

QStringList IniFile::Sections() const {
  QStringList out;
  for (const Line& l : Load(Path())) {
    if (l.kind == Line::Section) out.append(l.name);
  }
  return out;
}

QStringList IniFile::Keys(const QString& section) const {
  QStringList out;
  const std::vector<Line> lines = Load(Path());
  std::size_t header = 0;
  std::size_t end = 0;
  if (!FindSection(lines, TrimBlanks(section), &header, &end)) return out;
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines[i].kind == Line::Key) out.append(lines[i].name);
  }
  return out;
}

bool IniFile::Write(const QString& section, const QString& key, const QString& value) {
  if (!ValidSection(section) || !ValidKey(key)) return false;
  QString v = value;
  v.replace(QLatin1String("\r\n"), QLatin1String(" "));
  v.replace(QLatin1Char('\r'), QLatin1Char(' '));
  v.replace(QLatin1Char('\n'), QLatin1Char(' '));
  const QString path = Path();
  const WriteLock lock(path);
  if (!lock.Locked()) return false;
  std::vector<Line> lines = Load(path);
  const QString s = TrimBlanks(section);
  const QString k = TrimBlanks(key);
  std::size_t header = 0;
  std::size_t end = 0;
  if (!FindSection(lines, s, &header, &end)) {
    if (!lines.empty() && !TrimBlanks(FromWindows1252(lines.back().raw)).isEmpty()) lines.push_back(Line());
    lines.push_back(MakeLine(QLatin1Char('[') + s + QLatin1Char(']')));
    lines.push_back(MakeLine(k + QLatin1Char('=') + v));
    return Save(path, lines);
  }
  for (std::size_t i = header + 1; i < end; ++i) {
    if (lines[i].kind == Line::Key && Igual(lines[i].name, k)) {
      lines[i] = MakeLine(lines[i].name + QLatin1Char('=') + v);
      return Save(path, lines);
    }
  }
  // After the section's last line that is not blank.
  std::size_t at = end;
  while (at > header + 1 && lines[at - 1].kind == Line::Other && TrimBlanks(FromWindows1252(lines[at - 1].raw)).isEmpty()) --at;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), MakeLine(k + QLatin1Char('=') + v));
  return Save(path, lines);
}

bool IniFile::DeleteKey(const QString& section, const QString& key) {
  const QString k = TrimBlanks(key);
  return RemoveFromSection(Path(), section, [&](std::vector<Line>& lines, std::size_t header, std::size_t end) {
    bool changed = false;
    for (std::size_t i = end; i-- > header + 1;) {
      if (lines[i].kind == Line::Key && Igual(lines[i].name, k)) {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
    return changed;
  });
}

bool IniFile::DeleteSection(const QString& section) {
  return RemoveFromSection(Path(), section, [](std::vector<Line>& lines, std::size_t header, std::size_t end) {
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header), lines.begin() + static_cast<std::ptrdiff_t>(end));
    return true;
  });
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& fileName) {
  return IniFile(fileName).Read(section, key, defaultValue);
}

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& fileName) {
  IniFile ini(fileName);
  if (key.isNull()) return ini.DeleteSection(section);
  if (value.isNull()) return ini.DeleteKey(section, key);
  return ini.Write(section, key, value);
}

}  // namespace vb
