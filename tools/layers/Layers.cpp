/*
 * Checks that the sources include just what their library is declared to build on. Parse turns a
 * tab-separated manifest into libraries, file owners and outside targets; Check then reads the
 * listed files from disk under the manifest's root and compares their includes with what Reach
 * finds for the library. Quoted includes are resolved to an owning library, angle includes to a Qt
 * module or outside target. Cycles between libraries, and engine libraries that reach Qt Widgets,
 * are reported as well.
 */
#include "Layers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

namespace layers {

Manifest Parse(const QString& text) {
  Manifest m;
  // Creates the library at its first mention, so "dep" or "file" records may come before the "lib"
  // record that gives its folder. `order` keeps the sequence of first mentions, which the report
  // follows.
  auto lib = [&m](const QString& name) -> Library& {
    if (!m.libraries.contains(name)) {
      m.libraries[name].name = name;
      m.order << name;
    }
    return m.libraries[name];
  };
  for (const QString& line : text.split('\n')) {
    const QStringList f = line.split('\t');
    // Blank lines, records with too few fields and unknown kinds are passed over without an error.
    if (f.size() < 2) continue;
    const QString& kind = f[0];
    if (kind == "root") {
      m.root = f[1];
    } else if (kind == "lib" && f.size() >= 3) {
      lib(f[1]).dir = f[2] == "-" ? QString() : f[2];
    } else if (kind == "dep" && f.size() >= 3) {
      lib(f[1]).deps << f[2];
    } else if (kind == "file" && f.size() >= 3) {
      lib(f[1]).files << f[2];
      m.owner.insert(f[2], f[1]);
    } else if (kind == "qt" && f.size() >= 3) {
      m.qtModules.append({f[1], f[2]});
    } else if (kind == "outside" && f.size() >= 3) {
      m.outsideHeaders.append({f[1], f[2]});
    }
  }
  return m;
}

QSet<QString> Reach(const Manifest& m, const QString& library) {
  // The library is in its own reach, so its includes of its own headers pass. `seen` also makes
  // the walk end when the dependencies form a cycle.
  QSet<QString> seen{library};
  QStringList todo{library};
  while (!todo.isEmpty()) {
    const QString l = todo.takeLast();
    const auto it = m.libraries.constFind(l);
    // A target with no entry of its own, such as a Qt module, stays in the result as a leaf. Check
    // relies on this when it looks for Qt6::Widgets.
    if (it == m.libraries.constEnd()) continue;
    for (const QString& d : it->deps) {
      if (!seen.contains(d)) {
        seen.insert(d);
        todo << d;
      }
    }
  }
  return seen;
}

namespace {

bool IsWindowFolder(const QString& dir) {
  // Compares whole path parts: "voucher/widgets" matches, "voucher/mywidgets" does not.
  return dir.split('/').contains(QStringLiteral("widgets"));
}

// The program's own library (src/app) is the top: it starts the windows.
bool IsProgram(const QString& dir) {
  return dir == QLatin1String("app") || dir.startsWith(QLatin1String("app/"));
}

// Declared cycles: a library that builds on itself through others.
void CheckCycles(const Manifest& m, QStringList& out) {
  for (const QString& name : m.order) {
    const Library& l = m.libraries[name];
    for (const QString& d : l.deps) {
      // A cycle is reported from each library on it: if A builds on B and B on A, there are two
      // lines, one per declaration to look at.
      if (d != name && Reach(m, d).contains(name))
        out << QStringLiteral("%1: %2 builds on %3, which builds on %2 again")
                   .arg(l.dir.isEmpty() ? name : l.dir + "/CMakeLists.txt", name, d);
    }
  }
}

// The Qt module or outside target that brings an <angle> header, or empty.
QString OutsideOwner(const Manifest& m, const QString& header) {
  for (const auto& [target, folder] : m.qtModules) {
    const QString module = target.section(QLatin1String("::"), 1);  // Widgets
    // For Qt6::Widgets, <QtWidgets/QLabel> is matched by its prefix, while a bare <QLabel> is
    // looked up as a file in the module's folder.
    if (header.startsWith("Qt" + module + "/")) return target;
    if (!header.contains('/') && QFileInfo::exists(folder + "/" + header)) return target;
  }
  for (const auto& [target, h] : m.outsideHeaders) {
    // An entry ending in a slash covers the whole folder; any other must equal the header exactly.
    if (h.endsWith('/') ? header.startsWith(h) : header == h) return target;
  }
  return {};
}

// Targets that bring the same headers (OpenSSL::SSL and OpenSSL::Crypto both bring openssl/).
bool Reaches(const Manifest& m, const QSet<QString>& reach, const QString& header,
             const QString& owner) {
  if (reach.contains(owner)) return true;
  // OutsideOwner gives just the first target that matches. A library linked to another target
  // listed for the same header must pass too.
  for (const auto& [target, h] : m.outsideHeaders) {
    if ((h.endsWith('/') ? header.startsWith(h) : header == h) && reach.contains(target))
      return true;
  }
  return false;
}

}  // namespace

QStringList Check(const Manifest& m) {
  QStringList out;
  CheckCycles(m, out);
  // Capture 1 tells quotes from angle brackets, capture 2 is the path. A line that starts with //
  // does not match, nor does an include whose name comes from a macro.
  static const QRegularExpression include(
      QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
  const QDir root(m.root);
  for (const QString& name : m.order) {
    const Library& lib = m.libraries[name];
    if (lib.files.isEmpty()) continue;
    const QSet<QString> reach = Reach(m, name);
    // A widgets folder is declared by its parent: for "voucher/widgets" the messages point to
    // "voucher/CMakeLists.txt".
    const QString declared = (IsWindowFolder(lib.dir) ? lib.dir.section('/', 0, -2) : lib.dir) +
                             QStringLiteral("/CMakeLists.txt");
    // Tested on the full reach, so Qt Widgets brought in through another library is reported too.
    if (!IsWindowFolder(lib.dir) && !IsProgram(lib.dir) &&
        reach.contains(QStringLiteral("Qt6::Widgets")))
      out << QStringLiteral("%1: %2 is an engine library and must not build on Qt Widgets "
                            "(windows go in a widgets/ folder)")
                 .arg(declared, name);
    for (const QString& file : lib.files) {
      QFile f(root.filePath(file));
      if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      QTextStream in(&f);
      int lineNo = 0;
      while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        const auto match = include.match(line);
        if (!match.hasMatch()) continue;
        const QString header = match.captured(2);
        const QString where = QStringLiteral("%1:%2: ").arg(file).arg(lineNo);
        if (match.captured(1) == QLatin1String("\"")) {
          // The path is tried from the source root first, then beside the including file: "Y.h" in
          // "voucher/save/X.cpp" becomes "voucher/save/Y.h" if that file has an owner.
          QString rel = QDir::cleanPath(header);
          if (!m.owner.contains(rel)) {
            const QString beside =
                QDir::cleanPath(QFileInfo(file).path() + QLatin1Char('/') + header);
            if (m.owner.contains(beside)) rel = beside;
          }
          const QString to = m.owner.value(rel);
          if (to.isEmpty()) {
            if (root.exists(rel))
              out << where + QStringLiteral("includes \"%1\", which belongs to no library")
                                 .arg(header);
            continue;  // generated (moc...) or outside the source tree
          }
          if (!reach.contains(to))
            out << where + QStringLiteral("includes \"%1\" of library %2, which %3 does not "
                                          "build on (declared in %4)")
                               .arg(header, to, name, declared);
        } else {
          const QString to = OutsideOwner(m, header);
          // A header with no known owner, such as <vector> when no target lists it, passes without
          // a message.
          if (!to.isEmpty() && !Reaches(m, reach, header, to))
            out << where + QStringLiteral("includes <%1> of %2, which %3 does not link (declared in %4)")
                               .arg(header, to, name, declared);
        }
      }
    }
  }
  return out;
}

}  // namespace layers
