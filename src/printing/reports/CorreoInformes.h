#pragma once
// Who sends a report by e-mail (the sending subsystem registers itself with the renderer).
#include <QString>

namespace printing {

class CorreoInformes {
 public:
  virtual ~CorreoInformes() = default;
  // The report as a PDF file in the workstation's temporary folder, with its title.
  virtual void EnviaInforme(const QString& archivoPdf, const QString& titulo) = 0;
};

}  // namespace printing
