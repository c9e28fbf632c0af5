#pragma once
// The session globals of ModGlobal: one struct for the whole run, with one reset.
//
// session::EstadoModGlobal gathers, as its bases, the state that the layers below keep for the
// session, so that the session is one object:
//   - data::SesionDatos            UsuarioActual, ClaveUsuario, ConfidencialidadActiva,
//                                  TiempoEsperaComandos, NombreEjecutable, DbDllPrincipal(),
//                                  DbDllEstadistica, DbDllRemota (data/SesionDatos.h);
//   - session::EstadoConfiguracion the configuration cache, the preloaded values, CajaActual,
//                                  UnidadNegocioActual, ColorTexto/ColorFondo... (Configuracion.h);
//   - ModGlobal::EstadoComun       the pending field list CamposSQL of the statement builders and
//                                  the services they call above themselves (common/sql).
// and adds the values of the start-up, the access record and the action log below.
//
// The one instance is ModGlobal::Estado() (session::EstadoModGlobal::Actual()). On first use it
// installs itself in the three registries below (SesionDatos::Instalar, EstadoConfiguracion::
// Instalar, EstadoComun::Instalar), so that every layer reads this same object, and it installs
// the session's services for the shared routines (MensajeError, RegistraErrorBase, Cfg...).
// The program touches it first thing at start; tests call ModGlobal::Estado().Reset() when they
// end (and may call it when they begin).
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>

#include "common/sql/EstadoComun.h"
#include "data/Cartel.h"
#include "data/SesionDatos.h"
#include "session/Configuracion.h"
#include "session/Instalacion.h"

namespace session {

// Where the parameter string of this run came from (ParametrosPrograma, Parametros.h).
enum class OrigenParametros {
  Ninguno,          // nothing given
  LineaComando,     // the program's arguments
  Entorno,          // the environment variable QX_PARAMETROS
  EntradaEstandar,  // standard input ("-" or "--parametros-stdin")
};

// The pending 'IN' row of the voucher action log (AccionPendiente): the voucher type and
// identifier of the call that inserted it, and the pending time text; an empty FechaHora means
// that no row is pending.
struct AccionCpte {
  QString TC;
  QString IdComprobante;
  QString FechaHora;
  // The station that wrote the pending row (its PC and user), so that it finds only its own.
  QString PC;
  QString Usuario;
  // Checks gathered while the log is held (ModGlobal::RetieneAccionesCpte): how deep the hold
  // is, how many checks came, the voucher of the first and the total of the last.
  int Retenida = 0;
  int Retenidas = 0;
  QString RetenidaTC;
  QString RetenidaIdComprobante;
  QString RetenidaImporte;
};

struct EstadoModGlobal : data::SesionDatos, EstadoConfiguracion, ModGlobal::EstadoComun {
  EstadoModGlobal();
  ~EstadoModGlobal() override;

  // --- Start-up: parameters, workstation --------------------------------------------------------
  // The program's own parameter text (VB's Command$), as the program was started with it, and
  // where it came from. VerificaConexion reads it when its caller passes no parameter string.
  QString LineaComando;
  // The tables the start-up to the program's window reads: their columns are learnt in one read
  // as soon as the main database opens (the program sets the list before the start).
  QStringList TablasDeInicio;
  OrigenParametros OrigenLineaComando = OrigenParametros::Ninguno;
  // Start mode of the sales window ("@ParametroAdicional").
  QString gParametroAdicional;
  // Workstation name and operating-system user, upper case, joined by "|", at most 50 characters.
  QString ClavePCUsuario;
  // Toolbar style of the button bars ("FlatToolbars" of the workstation's INI section; 1).
  int EstiloBarras = 1;
  // The ODBC text report printing opens the database with.
  QString ConexionDSN;
  // The folder of the files the program writes for itself (start-up performance log, the
  // lookup definitions file, the first choice of the library's error log): the workstation's
  // data folder, with its trailing separator. Set by the start-up.
  QString CarpetaPrograma;
  // The start-up performance log is written (the build switch, Rendimiento.h).
  bool RegistroRendimiento = false;

  // --- Access record ----------------------------------------------------------------------------
  // Id of the Control_Acceso row this session inserted; 0 until then.
  std::int32_t IdControlAcceso = 0;

  // --- Voucher action log -----------------------------------------------------------------------
  AccionCpte AccionPendiente;
  // The server time held for a short run (ModGlobal::RetieneFechaServidor): how deep the hold
  // is, and the reading once made (invalid until then).
  int RetencionFechaServidor = 0;
  QDateTime FechaServidorRetenida;
  // Batch label of the run; empty, never set by this program.
  QString gProcesoLote;

  // --- Voucher entry -------------------------------------------------------------------------
  // The program runs one automatic voucher for the suite's automatic-invoicing caller.
  bool pAUTOCptes = false;
  // The operating date "dd/mm/yyyy", or blank (set by the sales window's load step).
  QString FechaOperativaActual;

  // --- Customer perceptions -------------------------------------------------------------------
  // The customer's preset gross-income perception rate as text, filled by the header's rate
  // lookup and emptied when the customer account is validated; empty when none. The totals read
  // it with the amount reader ("1,5" and "1.5" alike). Other name: AlicuotaPercepcionIIBBCliente.
  QString AlicuotaPercepcionIIBB;

  // --- Installation ---------------------------------------------------------------------------
  AjustesInstalacion Instalacion;

  // --- Point-of-sale server and the article lookup's start-up values ----------------------------
  // The point-of-sale server flag, kept by the start-up of the main window (ObtieneServidorTPV).
  bool ServidorTPV = false;
  // The point-of-sale server connection (alias DBServidorTPV): a second database-access object,
  // made on first use and left unopened until the start-up connects it; its gOpenFlag tells
  // whether it is open. Released (its connection closed) by Reset.
  data::DB_Dll& ConexionTPV();
  // Whether the object exists already (asking does not create it).
  bool HayConexionTPV() const { return conexionTPV_ != nullptr; }
  // The scale-label layout ("TIPOEAN", as stored) and the label decimals ("DECIMALESEAN",
  // trimmed), read once by the start-up of the main window.
  QString TIPOEAN;
  QString DECIMALESEAN;
  // The detail of the last failure of the free article-code search (BuscaCodigoLibre).
  QString ErrorCodigoLibre;

  // --- Voucher books --------------------------------------------------------------------------
  // ast.TalonarioActual: the book (TALONARIO of V_TA_CPTE) chosen or checked last; kept across
  // vouchers, the counter store advances it.
  std::int16_t TalonarioActual = 0;

  // --- Progress notice ------------------------------------------------------------------------
  // ModGlobal.CartelProceso: the one Dll_Display of the run, made on first use by the factory
  // the windows registered (data::ServiciosDatos::fabricaCartel; none: a notice that shows
  // nothing and never reports a cancel), released by FinalizaAplicacion and by Reset.
  data::Cartel& CartelProceso();
  // The same, for a piece of work that holds its notice (data::AvisoProgreso).
  std::shared_ptr<data::Cartel> CartelCompartido();
  bool HayCartelProceso() const { return static_cast<bool>(cartelProceso_); }
  void LiberaCartelProceso();

  // Every value back to its start: this struct's, the data layer's (the three DB_Dll objects
  // released, their connections closed), the configuration's and the shared routines' state;
  // the session's services are installed again.
  void Reset();

  // The instance of the process (made, and installed below, on first use).
  static EstadoModGlobal& Actual();

 private:
  void PonerValoresIniciales();
  void InstalarServicios();
  std::unique_ptr<data::DB_Dll> conexionTPV_;
  std::shared_ptr<data::Cartel> cartelProceso_;
};

}  // namespace session

namespace ModGlobal {

// The session of this run.
inline session::EstadoModGlobal& Estado() { return session::EstadoModGlobal::Actual(); }

// The running executable's base name: the session's NombreEjecutable (tests set it), else the
// name the process reports.
QString NombreEjecutable();

}  // namespace ModGlobal
