#pragma once
// What the article lookup reaches of parts of the program built apart: the spreadsheet export of
// its result list. The part that builds the export installs its own at start-up; tests install
// fakes. The built-in one answers as a workstation without it: nothing is exported.
#include <QString>
#include <QStringList>
#include <QVector>

namespace articles {

class ServiciosConsulta {
 public:
  virtual ~ServiciosConsulta();
  // The result list as a spreadsheet: its column titles and its rows' texts, in list order.
  virtual void ExportaExcel(const QStringList& Titulos, const QVector<QStringList>& Filas);

  // The one in use (the built-in one when none was installed).
  static ServiciosConsulta& Actual();
  // Puts `servicios` in use (nullptr: the built-in one) and returns the one in use before; the
  // caller keeps ownership.
  static ServiciosConsulta* Instalar(ServiciosConsulta* servicios);
};

}  // namespace articles
