#pragma once
// The program's report renderer (util::MotorInformes): reads the report definition, its data
// through the main connection (DB_Dll.gCnn; the connection text a print carries is not used and
// never shown, logged or written), lays it out and sends it where the destination says:
//  - screen: the preview window (FrmVistaPreviaInforme) shown through the operator;
//  - printer: the named printer (a printer of the installed list that prints to a PDF file
//    writes that file), or the workstation's default when no name is set;
//  - file: "PrintFileName", a PDF, an HTML page when "PrintFileType" is "22", or the renderer's
//    own replayable print file when it is "7" (its pages as laid out, which ConvierteArchivo
//    draws later into a PDF or an HTML page just as the direct print and the preview draw them);
//  - e-mail: a PDF handed to the mail sender (CorreoInformes).
#include <QString>
#include <memory>

#include "platform/util/Estado.h"
#include "printing/reports/CorreoInformes.h"

namespace printing {

class MotorInformesQt : public util::MotorInformes {
 public:
  void Imprime(const util::TrabajoInforme& trabajo) override;
  // The printers of QPrinterInfo (a CUPS printer has no port).
  QList<util::ImpresoraInstalada> ImpresorasDelSistema() const override;
  void ConvierteArchivo(const QString& origen, const QString& destino, int tipo) override;

  // The mail sender; none: a print to e-mail is an error of the print.
  void FijaCorreo(std::shared_ptr<CorreoInformes> correo) { correo_ = std::move(correo); }

 private:
  std::shared_ptr<CorreoInformes> correo_;
};

}  // namespace printing
