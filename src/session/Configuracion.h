#pragma once
// The configuration store TA_CONFIGURACION behind its cache, and the session state that the
// configuration, the preload and the company context keep for the run.
//
// State: session::EstadoConfiguracion. The session struct of ModGlobal embeds one by value (so
// that its Reset() covers this state too) and installs it with EstadoConfiguracion::Instalar();
// until then a built-in instance serves (tests that use only this part need nothing else).
//
// Values that the data layer reads live in data::SesionDatos, not here: UsuarioActual,
// ClaveUsuario, ConfidencialidadActiva (set by the preload from "SS_CONFIDENCIALIDAD"),
// TiempoEsperaComandos (set by VerificaConexionTq), NombreEjecutable, the DB_Dll objects.
//
// Readers and writers of the table are functions of namespace ModGlobal:
//   Cfg, CfgAux, GrabaCfg       the program's database (ModGlobal's main DB_Dll), cached reads
//   CfgTq, GrabaCfgTq           the statistics database (DbDllEstadistica), never cached
//   CfgCache...                 the cache procedures (public here so that tests can watch them)
#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

namespace session {

// The configuration cache: cache key (TABLE|GROUP|KEY, upper case) -> (value, auxiliary value)
// exactly as Cfg returns them. Keys are compared exactly.
class CacheConfiguracion {
 public:
  using Item = QPair<QString, QString>;

  bool Existe() const { return mapa_.has_value(); }
  void Inicializar() {
    if (!mapa_) mapa_.emplace();
  }
  void Destruir() {
    mapa_.reset();
    escritas_.clear();
  }
  // nullptr when missing (or when the cache does not exist).
  const Item* Buscar(const QString& clave) const;
  void Guardar(const QString& clave, const QString& valor, const QString& valorAux);
  void Quitar(const QString& clave);
  void Vaciar();
  int Cantidad() const { return mapa_ ? static_cast<int>(mapa_->size()) : 0; }

  // A key as its caller wrote it: the table, the group and the key before they are trimmed and
  // put in capitals (what Buscar is asked with). Most lookups repeat a few keys written in the
  // program; the item found for one is remembered under its written form until the cache changes.
  struct Escrita {
    QString tabla, grupo, clave;
    bool operator==(const Escrita& o) const { return clave == o.clave && grupo == o.grupo && tabla == o.tabla; }
  };
  // The item remembered for the written key; nullptr when none is.
  const Item* BuscarEscrita(const Escrita& escrita) const;
  void RecuerdaEscrita(const Escrita& escrita, const Item& item) const;

 private:
  std::optional<QHash<QString, Item>> mapa_;
  mutable QHash<Escrita, Item> escritas_;
};

size_t qHash(const CacheConfiguracion::Escrita& e, size_t seed = 0);

// Installation settings of the statistics database and of the remote statistics server. They are
// the installation's data: nothing here holds a built-in address or password. Unset values stay
// empty; the session fills them from the installation's settings.
struct AjustesEstadistica {
  // The statistics database and its login; empty: "TQ_ESTADISTICAS" (on SQLite the file
  // TQ_ESTADISTICAS.sqlite beside the main one).
  QString BaseEstadistica;
  QString UsuarioEstadistica;
  // Password of that login; the suite's installations set it to the database's name, which is
  // what an empty value means.
  QString ClaveLoginEstadistica;
  QString ServidorRemotoDefault;          // used and stored when "grServer" is empty
  QStringList ServidoresRemotosRetirados;  // earlier hosts replaced by ServidorRemotoDefault
  QString ServidorRemotoAlternativo;      // used and stored when "grServer1" is empty
  QString BaseRemotaDefault;              // database and login when "grdbname"/"gruser" empty
  QString ClaveRemotaDefault;             // password when "grpass"/"grpass1" empty (never stored)
};

struct EstadoConfiguracion {
  EstadoConfiguracion();
  ~EstadoConfiguracion();
  EstadoConfiguracion(const EstadoConfiguracion&) = delete;
  EstadoConfiguracion& operator=(const EstadoConfiguracion&) = delete;

  // --- Configuration store and cache ---------------------------------------------------------
  QString TablaConfiguracion;  // empty at start; the preload sets "ta_configuracion"
  CacheConfiguracion Cache;    // CacheConfiguracion: created on first use
  bool CfgCachePrecargada = false;
  // What the last complete preload saw of the table (TablaPrecargada, upper case): every key
  // of any group (trimmed, upper case) and the keys of the rows too long to be kept. A key the
  // cache misses that is not among ClavesEnTabla is known absent, without a query; a key
  // written since (GrabaCfg) joins the list, so that it is asked for again.
  QString TablaPrecargada;
  QSet<QString> ClavesEnTabla;
  // Of the keys the same preload saw (trimmed, upper case), those held by exactly one row, kept
  // in the cache and stored without blanks around them: the key's group. A key of several rows
  // maps to an empty group; a key written since is dropped.
  QHash<QString, QString> GrupoDeClaveUnica;

  // --- Preloaded values (CfgMasUsadas), in the order they are set ----------------------------
  bool MostrarStockEnConsultas = false;
  QString TituloClientes;
  QString TituloProveedores;
  bool ExigeClaveConsultaLikeArticulos = false;
  bool UsaConsultaLike = false;
  QString CantidadDecimales;  // raw text ("CantidadDecimales", or "CantidadDecimalesVentas")
  bool UsaMultiplesMonedas = false;
  bool UsaFacturaProforma = false;
  bool UsaStockUdKg = false;
  QString UnidadMedidaM3;
  QString UnidadMedidaBL;
  QString UnidadMedidaKG;
  std::int16_t Periodo = 0;
  bool RazonSocialPorUneg = false;
  std::int32_t ColorFondo = 0;
  std::int32_t ColorTexto = 0;
  bool ModificaCPrecioVentas = false;
  bool Maderera = false;
  QString MadTiras, MadP2, MadML, MadM2, MadHojas, MadMLP2, MadM2P2, MadMLM2;
  // The discount limits, percent: the installation's ("MaxDto", "MaxDtoProforma"), narrowed by
  // the customer's, the seller's and the sale condition's own maxima while a voucher is entered.
  // Other names: MaxDto, MaxDtoProforma, LimiteDescuento, LimiteDescuentoProforma,
  // DescuentoMaximo, DescuentoMaximoProforma (docs/aliases.md).
  vb::Currency DtoMaximo;
  vb::Currency DtoMaximoProforma;
  vb::Currency DtoMaximoCliente;
  vb::Currency DtoMaximoVendedor;
  vb::Currency DescuentoMaximoCondicion;  // other name: LimiteDescuentoCondicion
  bool PideClaveStockNeg = false;
  bool PideClaveMarkUpBase = false;
  bool PideClaveLimiteCredito = false;
  bool BloqueoCuentasPorGrupo = false;
  bool UtilizarFechaDia = false;
  bool AsignaLoteAutomaticoIng = false;
  bool AsignaLoteAutomaticoIngOP = false;
  QString TopDefault;

  // From the logged user's row of TA_USUARIOS.
  // The price classes the user may use, one item per class of the user's CLASEPUSA list
  // ("1,3" gives {"1","3"}); empty for a user without a list. Ask ModGlobal::ClasePrecioHabilitada
  // (Preload.h) whether a class is allowed: only a whole item is (13 is not in "1,3").
  QStringList ClasesPrecioUsuario;

  // --- Company, business unit, cash box ------------------------------------------------------
  // The current business unit in the stored code form ("   1" when nothing else is known).
  QString UnidadNegocioActual;
  // The run's cash box. The start-up sets it from "@Caja" ("1" by default); the status bar makes
  // an empty one "1"; the user change sets the user's box in code form ("  12").
  QString CajaActual;
  // The cash box the caller's parameter string named ("@Caja", trimmed): the box this
  // workstation works with, for a user who may use it. Empty when the string named none (or came
  // from the workstation's INI file, which names no box of its own).
  QString CajaDeLaLlamada;
  // The company's VAT condition in the unit last asked about (DatosEmpresaUnidadNegocio).
  QString CondicionIvaEmpresa;
  std::int16_t CondicionIvaEmpresaNum = 0;

  // --- Statistics database and remote servers ------------------------------------------------
  // The last remote connection opened from configuration (ConexionBaseRemota).
  QString RemotoServidor;
  QString RemotoBaseDatos;
  QString RemotoUsuario;
  QString RemotoPassword;
  AjustesEstadistica Ajustes;
  // The refusal of the statistics login was told (once in the session).
  bool LoginEstadisticaAvisado = false;

  // Every value back to its start (the cache destroyed, the settings emptied: the start-up
  // hands them over again).
  void Reset();

  // The instance in use: the one the session installed, else the built-in one.
  static EstadoConfiguracion& Actual();
  // Puts `estado` in place of the built-in instance (nullptr: the built-in one again) and
  // returns the one in use before. The caller keeps ownership.
  static EstadoConfiguracion* Instalar(EstadoConfiguracion* estado);
};

}  // namespace session

namespace ModGlobal {

// --- The configuration store (TA_CONFIGURACION) ----------------------------------------------

// The value of `Clave`: " " when no row matches, "" when the value is null, when the main
// connection is not open, or after an error the operator did not answer with Ignore. `ValorAux`
// receives the auxiliary value (left alone when the connection is not open). `Grupo` "DATOS"
// reads the key in any group; any other group only its row. Served by the cache under the
// program's own executable names.
QString Cfg(const QString& Clave, QString& ValorAux, const QString& Grupo = QStringLiteral("DATOS"));
// The same, discarding the auxiliary value.
QString Cfg(const QString& Clave, const QString& Grupo = QStringLiteral("DATOS"));

// The auxiliary value of the first row of `Clave` (and of `Valor` when not empty), uncached.
QString CfgAux(const QString& Clave, const QString& Valor = QString());

// Writes (or with Borrar deletes) the key's row and drops the key from the cache. The key is
// stored trimmed and in upper case; the group "DATOS" writes only the row of that group (or of
// an empty group), never a row of another group. Values that are not texts are written as the
// readers read them back: numbers with a point and no grouping, True/False as "SI"/"NO", dates
// as dd/mm/yyyy (with the time when it has one). Reports nothing to the caller; a failed write
// goes to the error log TQERR.LOG.
void GrabaCfg(const QString& Clave, const vb::Variant& Valor, const QString& ValorAux = QString(),
              bool PoliticaNegocio = false, const QString& Grupo = QStringLiteral("DATOS"),
              bool Recortar = true, bool Borrar = false);

// The statistics database's TA_CONFIGURACION (through DbDllEstadistica); never cached. The
// writer looks the row up by key alone and never deletes.
QString CfgTq(const QString& Clave, QString& ValorAux);
QString CfgTq(const QString& Clave);
void GrabaCfgTq(const QString& Clave, const vb::Variant& Valor, const QString& ValorAux = QString(),
                bool PoliticaNegocio = false, const QString& Grupo = QStringLiteral("DATOS"),
                bool Recortar = true);

// --- The cache -------------------------------------------------------------------------------
bool CfgCacheHabilitado();
// Whether an executable base name (no folder, no extension) is one of the sales program's.
bool EsEjecutableVentas(const QString& nombre);
QString CfgCacheClave(const QString& Clave, const QString& Grupo);
// The text GrabaCfg writes for a value.
QString TextoValorCfg(const vb::Variant& Valor);
void CfgCacheInicializar();
void CfgCachePrecargarConfiguracion(bool Forzar);
bool CfgCacheObtener(const QString& Clave, QString& Valor, QString& ValorAux, const QString& Grupo);
void CfgCacheGuardar(const QString& Clave, const QString& Valor, const QString& ValorAux,
                     const QString& Grupo);
void CfgCacheInvalidar(const QString& Clave, const QString& Grupo);

}  // namespace ModGlobal
