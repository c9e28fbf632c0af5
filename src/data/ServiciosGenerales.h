#pragma once
// The routines of the general utilities (window look, small file and shell helpers, the progress
// notice, the statement builders and the transaction-script runner) that the database layer and
// the session call. The session, built above this layer, installs its own implementation in
// ServiciosDatos; until it does, this basic one serves: the window look and icon are those the
// windows' library registered in ServiciosDatos (none: nothing), the progress notice does nothing, the file helpers do the least their callers rely on, and the statement routines,
// which only the shared implementation provides, refuse.
#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace data {

class DB_Dll;

class ServiciosGenerales {
 public:
  virtual ~ServiciosGenerales();

  // ModGlobal.AplicarEstiloFormulario: the suite's common look on a window while it loads.
  virtual void AplicarEstiloFormulario(QObject* ventana, bool& opcion1, bool& opcion2);
  // ModGlobal.AsignaIconoFormulario: the suite's icon, then pending events run.
  virtual void AsignaIconoFormulario(QObject* ventana);
  // ModGlobal.MuestraEstadoInicio: the start-up status text; pending events run when asked.
  virtual void MuestraEstadoInicio(const QString& texto, bool refrescar);
  // ModGlobal.EntrecomillaRuta: double quotes around a text with a blank and no quote, then the
  // shell opens it (document, folder or web address).
  virtual void EntrecomillaRuta(const QString& texto, bool bandera);
  // ModGlobal.ExisteArchivo: a file exists at the path.
  virtual bool ExisteArchivo(const QString& ruta);

  // Dll_Display: the progress notice.
  virtual void CartelInicio(const QString& titulo, bool permiteCancelar);
  virtual void CartelMostrar(bool& cancelado, const QString& linea1 = QString(), const QString& linea2 = QString(),
                             const QString& linea3 = QString());
  virtual void CartelCerrar();

  // The statement builders and the transaction-script runner of the program (ModGlobal
  // AgregaCampo, ArmaSentenciaSQL, ArmaInsertSQL, GActualizarDatoScript). Their one
  // implementation is the shared one (common/sql: Sentencias.h, Scripts.h), which keeps the
  // pending field list and reports through the session; the session registers it here, so that
  // this layer reaches the same routines. Nothing registered: they raise vb::VbError 424, as a
  // call on an object not set would; there is no second builder to differ from the first.
  virtual void AgregaCampo(const QString& campo, QString& valor, const QString& marca, bool reiniciar);
  virtual void ArmaSentenciaSQL(QStringList& script, const QString& tabla, bool actualizar,
                                const QString& condicion, bool conservarLista);
  virtual void ArmaInsertSQL(QString& texto, bool vaciarLista);
  virtual void GActualizarDatoScript(const QStringList& script, bool& fallo, bool mostrarError);

  // ModGlobal.FmtFecha, FmtHora, FmtFechaHora: the display formats.
  virtual QString FmtFecha() const;
  virtual QString FmtHora() const;
  virtual QString FmtFechaHora() const;
};

}  // namespace data
