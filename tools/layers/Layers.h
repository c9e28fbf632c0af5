#pragma once
// The layer check: every include of a library's files must name a header of that library, of a
// library it builds on (directly or through others, as declared in its folder's CMakeLists.txt),
// or of a Qt module or outside library it links. The build writes the declarations to a
// manifest (cmake/qx.cmake, qx_check_layers) and runs qx_layers over it.
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

namespace layers {

struct Library {
  QString name;
  QString dir;          // relative to the source root; empty for groups and outside targets
  QStringList deps;     // as declared
  QStringList files;    // relative to the source root
};

struct Manifest {
  QString root;                                    // the source root (src/)
  QHash<QString, Library> libraries;               // qx libraries, groups and outside targets
  QStringList order;                               // names as they came
  QHash<QString, QString> owner;                   // file -> library
  QList<QPair<QString, QString>> qtModules;        // target -> include folder of the module
  QList<QPair<QString, QString>> outsideHeaders;   // target -> header (or folder ending in '/')
};

// Reads the manifest text (tab-separated records: root, lib, dep, file, qt, outside).
Manifest Parse(const QString& text);

// What a library may reach: itself and everything it builds on.
QSet<QString> Reach(const Manifest& m, const QString& library);

// Every breach of the declared layers, one line each ("path:line: what"); files of the manifest
// that do not exist under the root are passed over.
QStringList Check(const Manifest& m);

}  // namespace layers
