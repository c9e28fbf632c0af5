#pragma once
// The program started on the demo company (ConstructorDemo.h) with the installation's report
// forms in its program folder, a workstation printer list of PDF printers whose print queue keeps
// every job (each job's file copied aside as the renderer wrote it), and the voucher print
// command called as the program's callers call it.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <memory>

#include "ConstructorDemo.h"
#include "impresor_base.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Estado.h"
#include "printing/reports/ImprimirComprobante.h"
#include "printing/widgets/MotorInformesQt.h"

namespace qxtest {

// One print that reached the renderer: its destination, printer, report file, selection and
// formulas, and for a PDF printer the file of that job.
struct TrabajoImpreso {
  std::int16_t destino = 0;
  QString impresora;
  QString archivo;
  QString seleccion;
  QStringList formulas;
  QStringList subinformes;
  QString pdf;
};

// The program's renderer; the jobs of a PDF printer are kept in the order printed, as a print
// queue keeps them.
class RendererConCola : public printing::MotorInformesQt {
 public:
  explicit RendererConCola(QString carpeta) : carpeta_(std::move(carpeta)) {}
  void Imprime(const util::TrabajoInforme& t) override {
    printing::MotorInformesQt::Imprime(t);
    TrabajoImpreso j{t.destino, t.impresoraNombre, t.archivo, t.seleccion, t.formulas, t.subinformes, QString()};
    if (t.destino == util::ImpresorReportes::kDestinoImpresora) {
      for (const util::ImpresoraInstalada& i : util::ImpresorReportes::Actual().ImpresorasFijadas().value_or(
               QList<util::ImpresoraInstalada>{})) {
        if (i.nombre.compare(t.impresoraNombre.trimmed(), Qt::CaseInsensitive) == 0 && !i.archivoPdf.isEmpty()) {
          j.pdf = QDir(carpeta_).filePath(QStringLiteral("trabajo%1.pdf").arg(trabajos.size() + 1));
          QFile::copy(i.archivoPdf, j.pdf);
        }
      }
    }
    trabajos.append(j);
  }
  QList<TrabajoImpreso> trabajos;

 private:
  QString carpeta_;
};

// The report forms of the installation, as the build writes them beside the programs, copied
// into the program folder of the workstation.
inline void CopiaFormularios(const QString& programa) {
  const QDir informes(BuildDir() + QStringLiteral("/tests"));
  for (const QFileInfo& f :
       informes.entryInfoList({QStringLiteral("*.rpt"), QStringLiteral("*.RPT"), QStringLiteral("*.qxr")}, QDir::Files))
    ASSERT_TRUE(QFile::copy(f.filePath(), QDir(programa).filePath(f.fileName()))) << f.fileName().toStdString();
}

// A PDF printer of the workstation's list, with its file in `carpeta`; returns the file.
inline QString InstalaImpresoraPdf(const QString& carpeta, const QString& nombre,
                                   const QString& puerto = QStringLiteral("LPT1:")) {
  QList<util::ImpresoraInstalada> lista =
      util::ImpresorReportes::Actual().ImpresorasFijadas().value_or(QList<util::ImpresoraInstalada>{});
  const QString archivo = QDir(carpeta).filePath(nombre + QStringLiteral(".pdf"));
  lista.append({nombre, puerto, archivo});
  util::ImpresorReportes::Actual().FijaImpresoras(lista);
  return archivo;
}

class ImprimeDemo : public ConstructorDemo {
 protected:
  void SetUp() override {
    ConstructorDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(salida.isValid());
    ASSERT_NO_FATAL_FAILURE(CopiaFormularios(puesto.CarpetaPrograma()));
    ASSERT_NO_FATAL_FAILURE(Arranca());
    renderer = std::make_shared<RendererConCola>(salida.path());
    util::ImpresorReportes::Actual().FijaMotor(renderer);
    util::ImpresorReportes::Actual().FijaImpresoras({});
  }
  QString InstalaPdf(const QString& nombre, const QString& puerto = QStringLiteral("LPT1:")) {
    return InstalaImpresoraPdf(salida.path(), nombre, puerto);
  }

  // The printer configuration of a type and letter for every user, as the configuration window
  // writes it (the earlier rows of the type and letter replaced).
  void Configura(const char* tc, const char* letra, const char* destino, const QString& impresora = QString(),
                 const char* copias = "1") {
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIG_IMP_CPTE WHERE TC = '%1' AND LETRA = '%2'")
                       .arg(QLatin1String(tc), QLatin1String(letra)));
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIG_IMP_CPTE (TC, LETRA, CantLineas, impresora, CantCopias, "
                                  "DestinoDefault) VALUES ('%1', '%2', 25, '%3', '%4', '%5')")
                       .arg(QLatin1String(tc), QLatin1String(letra), impresora, QLatin1String(copias),
                            QLatin1String(destino)));
  }

  // The print command as the save calls it: the type's destination (-1) unless `destino` says
  // otherwise, the caller's formulas; `destino` receives the code used.
  int ImprimeCpte(const QString& tc, const QString& id, const QStringList& formulas = {QString()},
                  const QString& variante = QString(), std::int16_t* destino = nullptr) {
    QStringList orden{QString()};
    QString seleccion;
    bool contable = false;
    std::int16_t codigo = destino ? *destino : std::int16_t{-1};
    const int n = printing::ImprimeComprobante(tc, id, QStringLiteral("0"), variante, orden, seleccion, formulas, codigo,
                                               false, QString(), QString(), contable, false);
    if (destino) *destino = codigo;
    return n;
  }

  // The previews the operator saw.
  int Previas() const {
    int n = 0;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::Modal))
      if (c.ventana == QLatin1String("FrmVistaPreviaInforme")) ++n;
    return n;
  }

  QTemporaryDir salida;
  std::shared_ptr<RendererConCola> renderer;
};

// The text of a PDF file as its pages show it; empty when pdftotext is missing.
inline QString TextoPdf(const QString& archivo) {
  const QString lector = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (lector.isEmpty()) return QString();
  QProcess p;
  p.start(lector, {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace qxtest
