#pragma once
// The code-search field's own side of the database, without any window: the connection it opens
// from its host's connection string (never the program's main DB_Dll), the catalogue state of
// the table it is bound to, the search of up to 100 rows, the configuration read through
// sp1_getCfg, the right to add a code in place and the quick-add itself. The window
// BusquedaCodigo (controls/widgets) is this object with its box, list, images and calendar.
//
// Every value the operator types reaches SQL as a bound parameter; table and column names come
// from the catalogue (BusquedaCatalogo.h).
#include <QString>
#include <QStringList>
#include <vector>

#include "controls/BusquedaCatalogo.h"
#include "data/Pasos.h"
#include "platform/ado/Connection.h"
#include "platform/util/Dialogos.h"
#include "platform/vb/Variant.h"

namespace controls {

// One line of the result list: description and code.
struct FilaBusqueda {
  QString descripcion;
  QString codigo;
};

// The configuration keys whose text may live in ValorAux (the control's own reader).
inline const QStringList kClavesMensaje = {"Mensaje_Respuesta", "Mensaje_Recibido", "Mensaje_Bienvenida",
                                          "Mensaje_FueraHorario", "Mensaje_ContactosIgnorados"};

// A configuration value through the stored procedure sp1_getCfg (one input "@Campo", fixed-length
// character of 50) on `conexion`: the row's Valor as text, one blank without a row (ValorAux then
// ""); for a key of `clavesAuxiliares` an empty Valor gives ValorAux. A failing step goes to
// `manejador`; when it leaves, "".
QString LeeConfiguracionSP(ado::Connection& conexion, const QString& Campo, QString& ValorAux,
                           const QStringList& clavesAuxiliares, const data::Manejador& manejador);

inline const QString kErrorAltaDirecta =
    QStringLiteral("ERROR EN EL ALTA DIRECTA, UTILICE LA OPCION DEL MENU CORRESPONDIENTE.");
inline const QString kDetalleExistente = QStringLiteral("El detalle ingresado ya existe, seleccionelo de la lista");

class BusquedaDatos {
 public:
  BusquedaDatos();
  virtual ~BusquedaDatos();
  BusquedaDatos(const BusquedaDatos&) = delete;
  BusquedaDatos& operator=(const BusquedaDatos&) = delete;

  // ---- public variables, set and read by the hosts
  // The connection string of the control's own connection; ConnString is a second name for it.
  QString gConnString;
  QString ConnString() const { return gConnString; }
  void SetConnString(const QString& cadena) { gConnString = cadena; }
  QString Tabla;             // what is searched: a table, the telephone derived table, or "FECHA"
  int SelStartInicial = 0;   // caret of the date box when the calendar opens
  QString Buscar;            // text to search, consumed by each database search
  QString TextoIngresado;    // the box's text as last searched
  QString Codigo;            // the chosen code (empty: cancelled)
  QString CodigoNoConfirmado;
  QString CodigoAnt;         // the host field's text when the search opened
  QString idLista;           // price list of the article search
  QString Cuenta;            // account of the telephone search and of a new maintenance job
  QString Usuario;           // the user whose rights and seller apply (blank: the logged user)
  bool DeshabilitarBCArticulos = false;
  bool DeshabilitarBCTodos = false;

  // ---- state of the bound table
  const QString& CampoCodigo() const { return catalogo_.CampoCodigo; }
  const QString& CampoDescripcion() const { return catalogo_.CampoDescripcion; }
  const QString& FiltroBusqueda() const { return catalogo_.FiltroBusqueda; }
  int LargoCodigoAlta() const { return largoCodigoAlta_; }
  bool Conectado() const { return conectado_; }
  ado::Connection& CnnBusqueda() { return cnnBusqueda_; }

  // Opens the control's connection from gConnString (nothing when it is blank), its default
  // database and a command time-out of 60 seconds, then reads the two switches through sp_Cfg.
  // A failing step shows TratamientoErrores: Retry runs it again, Ignore goes on, Abort leaves.
  // Conectado only once the connection is really open.
  void AbrirConexion();
  // Whether the current user may add a code in place to Tabla; sets LargoCodigoAlta. A blank
  // Usuario stands for the logged user (ModGlobal.UsuarioActual); with nobody logged, no.
  bool AltaDisponible();
  // A configuration value through the stored procedure sp1_getCfg on the control's connection:
  // Valor (one blank when there is no row) and, in ValorAux, the row's second value.
  QString sp_Cfg(const QString& Campo, QString& ValorAux);
  // The control's error box; 0 at once for error number 0.
  short TratamientoErrores(const util::ErrorLib& CodErr, int Botones = 0, const QString& Rutina = QString());

  // A numeric code right-aligned with blanks in Largo characters (Largo not above 0: its own
  // length; a longer code keeps its first Largo characters); any other code trimmed.
  static QString FmtLeerCodigo(const QString& Codigo, int Largo = 0);
  // A field value as text; Null gives "".
  static QString FieldVal(const vb::Variant& valor);

 protected:
  // BusquedaDisponible's database side: the catalogue, the final step with the seller
  // restriction, the connection and the add right.
  struct Preparacion {
    bool resultado = true;
    bool fecha = false;      // the calendar is to be prepared
    bool terminada = false;  // refused before the connection and the add image are touched
    bool alta = false;       // the add image shows
  };
  Preparacion PreparaTabla(const QString& nombre);
  // Up to 100 rows of Tabla whose description or code holds `buscar` (blanks match any run of
  // characters), ordered by description. Throws on a database failure.
  std::vector<FilaBusqueda> ConsultaFilas(const QString& buscar);

  // The quick-add of the typed text: the new code (with its blanks) when a row was added,
  // else empty (the operator has been told why, when there was a reason to tell).
  QString AltaDirecta(const QString& textoCaja);

 private:
  long long SiguienteNumero();
  void EscribeInputsMotivo(const QString& codigo, bool ventas);

  EstadoCatalogo catalogo_;
  int largoCodigoAlta_ = 4;
  bool conectado_ = false;
  ado::Connection cnnBusqueda_;
};

}  // namespace controls
