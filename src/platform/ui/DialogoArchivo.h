#pragma once
// What the program asks of a file dialog, in the terms of the common dialog it was written for:
// a title, a filter list "Texto (*.txt)|*.txt|Todos (*.*)|*.*" (description and patterns in
// turns, patterns separated by ";"), the 1-based filter chosen first, the initial folder and the
// file name proposed. After the dialog the chosen path is in FileName and the chosen filter in
// FilterIndex, so that an object kept between uses opens where the operator left it.
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

// Flags of the common dialog that the dialogs honour.
enum DialogoArchivoFlags : int {
  cdlOFNReadOnly = 0x1,
  cdlOFNOverwritePrompt = 0x2,   // save: ask before replacing an existing file
  cdlOFNHideReadOnly = 0x4,
  cdlOFNNoChangeDir = 0x8,
  cdlOFNPathMustExist = 0x800,
  cdlOFNFileMustExist = 0x1000,  // open: only existing files (the open dialog always requires it)
};

struct DialogoArchivo {
  QString DialogTitle;
  QString Filter;
  int FilterIndex = 1;
  QString InitDir;
  QString FileName;
  QString DefaultExt;  // save: the extension added to a name typed without one ("txt")
  int Flags = 0;
};

// One entry of a filter list.
struct FiltroArchivo {
  QString descripcion;    // "Texto (*.txt)"
  QStringList patrones;   // {"*.txt"}
  friend bool operator==(const FiltroArchivo&, const FiltroArchivo&) = default;
};

// Takes a filter list apart. Its parts are separated by "|"; a description without patterns
// gets "*"; blanks around patterns and empty patterns (a trailing ";") are dropped.
QList<FiltroArchivo> LeerFiltro(const QString& filtro);

// The same list written as Qt name filters ("Texto (*.txt)"): a description that already ends
// in a parenthesised part has it replaced by the real patterns.
QStringList FiltrosQt(const QString& filtro);

}  // namespace ui
