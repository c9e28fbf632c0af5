#pragma once
// The routines of the general utilities (window look, small file and shell helpers, the progress
// notice, the pending field list of INSERT/UPDATE builders and the transaction-script runner)
// that the database layer and the session call. The utilities subsystem, built above this
// layer, installs its own implementation in ServiciosDatos; until it does, this basic one
// serves: the window look and the progress notice do nothing, the others do the least their
// callers rely on.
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

  // ModGlobal.AgregaCampo: with reiniciar starts the pending (column, literal) list anew, else
  // appends. Apostrophes are removed from the value (in place); "NULL" in any case goes in as
  // NULL, anything else as DB_Dll.SQLValue(valor, marca) of the main database object.
  virtual void AgregaCampo(const QString& campo, QString& valor, const QString& marca, bool reiniciar);
  // ModGlobal.ArmaSentenciaSQL: an INSERT (or with actualizar an UPDATE ... SET ... WHERE) of the
  // pending list appended to the script, which then ends with one empty slot; the list is
  // emptied unless conservarLista.
  virtual void ArmaSentenciaSQL(QStringList& script, const QString& tabla, bool actualizar,
                                const QString& condicion, bool conservarLista);
  // ModGlobal.ArmaInsertSQL: "(" columns ")" + " VALUES (" literals ")" appended to texto.
  virtual void ArmaInsertSQL(QString& texto, bool vaciarLista);
  // ModGlobal.GActualizarDatoScript: the non-empty statements of the script as one text that
  // begins "BEGIN TRANSACTION " on the main connection; ROLLBACK and fallo set when the
  // connection reports errors (shown with mostrarError under "Aviso al Operador!"), COMMIT
  // otherwise.
  virtual void GActualizarDatoScript(const QStringList& script, bool& fallo, bool mostrarError);

  // ModGlobal.FmtFecha, FmtHora, FmtFechaHora: the display formats.
  virtual QString FmtFecha() const;
  virtual QString FmtHora() const;
  virtual QString FmtFechaHora() const;

 protected:
  // The pending list of AgregaCampo.
  std::vector<std::pair<QString, QString>> campos_;
};

}  // namespace data
