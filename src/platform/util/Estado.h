#pragma once
// The library's state for the run (an explicit registry): the file of its own error lines and
// the report printer. Tests call EstadoBiblioteca::Actual().Reinicia() when they end.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

namespace util {

// A printer of the workstation: its device name and port. A printer whose archivoPdf is set
// prints into that PDF file (a "print to file" printer).
struct ImpresoraInstalada {
  QString nombre;
  QString puerto;
  QString archivoPdf;
};

// One print of a report as the report printer hands it to its renderer: the report file, its
// sort fields ("+{TABLA.CAMPO}"), the record selection formula, the connection text (kept as
// given, never shown, logged or written), the formula assignments in the order they apply (the
// list of AsignaFormulas, then the print's own), the subreport names, and the destination,
// printer and options in force.
struct TrabajoInforme {
  QString archivo;
  QStringList camposOrden;
  QString seleccion;
  QString conexion;
  QStringList formulas;
  QStringList subinformes;
  std::int16_t destino = 0;
  QString impresoraDispositivo;
  QString impresoraNombre;
  QString impresoraPuerto;
  QHash<QString, QString> opciones;  // by name in upper case ("PRINTFILENAME", "PRINTFILETYPE")
};

// What renders a report: the printing layer registers its own at start-up. Imprime raises a
// vb::VbError when the report cannot be printed; ImpresorasDelSistema gives the platform's
// printers in its order.
class MotorInformes {
 public:
  virtual ~MotorInformes() = default;
  virtual void Imprime(const TrabajoInforme& trabajo) = 0;
  virtual QList<ImpresoraInstalada> ImpresorasDelSistema() const { return {}; }
  // Renders a print file of the file destination's own replayable type ("PrintFileType" 7)
  // into `destino` of the export type `tipo` (31 PDF, 22 HTML). The built-in one has no
  // renderer and raises the print error.
  virtual void ConvierteArchivo(const QString& origen, const QString& destino, int tipo);
};

// The report printer: one object for the run. It keeps the program folder given at start-up
// (where report files are found), the formula list, the destination, printer and options of the
// next prints, and hands each print to the registered renderer.
class ImpresorReportes {
 public:
  // Destination codes.
  static constexpr std::int16_t kDestinoPantalla = 0;
  static constexpr std::int16_t kDestinoImpresora = 1;
  static constexpr std::int16_t kDestinoArchivo = 2;
  static constexpr std::int16_t kDestinoEMail = 3;

  // The instance of this run.
  static ImpresorReportes& Actual();

  // Given once at start-up: the program folder (stored with one trailing separator).
  void FijaCarpetaPrograma(const QString& carpeta);
  // The folder given, or the program's own folder when none was given.
  QString CarpetaPrograma() const;

  // The renderer (registered by the printing layer); none: every print raises error 91.
  void FijaMotor(std::shared_ptr<MotorInformes> motor) { motor_ = std::move(motor); }
  MotorInformes* Motor() const { return motor_.get(); }

  // The printers of the workstation as a caller fixed them (tests, a printer set of its own);
  // nullopt: the platform's list is used.
  void FijaImpresoras(QList<ImpresoraInstalada> impresoras) { impresoras_ = std::move(impresoras); }
  const std::optional<QList<ImpresoraInstalada>>& ImpresorasFijadas() const { return impresoras_; }

  // The formula list of every later print until the next call: each entry "Nombre = 'valor'",
  // empty entries skipped. Returns the number of formulas taken.
  std::int16_t AsignaFormulas(QStringList& formulas);
  const QStringList& Formulas() const { return formulas_; }

  std::int16_t Destino() const { return destino_; }
  void SetDestino(std::int16_t destino) { destino_ = destino; }
  std::int16_t DestinoImpresora() const { return kDestinoImpresora; }
  std::int16_t DestinoPantalla() const { return kDestinoPantalla; }
  std::int16_t DestinoArchivo() const { return kDestinoArchivo; }
  std::int16_t DestinoEMail() const { return kDestinoEMail; }

  // The printer of later prints on the printer destination; empty: the workstation's default.
  QString ImpresoraDispositivo() const { return dispositivo_; }
  void SetImpresoraDispositivo(const QString& v) { dispositivo_ = v; }
  QString ImpresoraNombre() const { return nombre_; }
  void SetImpresoraNombre(const QString& v) { nombre_ = v; }
  QString ImpresoraPuerto() const { return puerto_; }
  void SetImpresoraPuerto(const QString& v) { puerto_ = v; }

  // An option of later prints ("PrintFileName": the output file of the file destination;
  // "PrintFileType": its format, "22" HTML, anything else PDF). Names without regard to case.
  void Opcion(const QString& nombre, const QString& valor);
  QString Opcion(const QString& nombre) const;

  // Prints one report to the current destination and printer. formulasExtra: up to five
  // assignments applied after the list (empty ones are the omitted arguments); sub1..sub3: the
  // subreport names, empty for none. Raises the renderer's error, or 91 when none is registered.
  void ImprimeReporte(const QString& archivo, const QStringList& camposOrden, const QString& seleccion,
                      const QString& conexion, const QStringList& formulasExtra = {},
                      const QString& sub1 = QString(), const QString& sub2 = QString(),
                      const QString& sub3 = QString());

  // Ends the prints of a voucher (the print command passes 30): the options of the file
  // destination are dropped, so that a later print does not write over the same file. The
  // destination, the printer and the formula list stay.
  void TerminaImpresion(std::int16_t& numero);

  // The renderer's conversion of a replayable print file (MotorInformes::ConvierteArchivo);
  // raises 91 when no renderer is registered.
  void ConvierteArchivo(const QString& origen, const QString& destino, int tipo);

 private:
  QString carpetaPrograma_;
  std::shared_ptr<MotorInformes> motor_;
  std::optional<QList<ImpresoraInstalada>> impresoras_;
  QStringList formulas_;
  std::int16_t destino_ = kDestinoPantalla;
  QString dispositivo_, nombre_, puerto_;
  QHash<QString, QString> opciones_;
};

class EstadoBiblioteca {
 public:
  static EstadoBiblioteca& Actual();
  void Reinicia() { *this = EstadoBiblioteca(); }

  QString archivoErrores;
  ImpresorReportes impresor;
};

}  // namespace util
