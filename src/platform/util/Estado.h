#pragma once
// The library's state for the run (an explicit registry): the file of its own error lines and
// the report printer. Tests call EstadoBiblioteca::Actual().Reinicia() when they end.
#include <QString>

namespace util {

// The report printer. For now it holds the program folder given at start-up, where report files
// are found; printing itself belongs to the printing layer.
class ImpresorReportes {
 public:
  // The instance of this run.
  static ImpresorReportes& Actual();

  // Given once at start-up: the program folder (stored with one trailing separator).
  void FijaCarpetaPrograma(const QString& carpeta);
  // The folder given, or the program's own folder when none was given.
  QString CarpetaPrograma() const;

 private:
  QString carpetaPrograma_;
};

class EstadoBiblioteca {
 public:
  static EstadoBiblioteca& Actual();
  void Reinicia() { *this = EstadoBiblioteca(); }

  QString archivoErrores;
  ImpresorReportes impresor;
};

}  // namespace util
