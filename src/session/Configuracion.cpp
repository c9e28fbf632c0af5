// The configuration store TA_CONFIGURACION, its cache and the statistics database's store.
#include "session/Configuracion.h"

#include <vector>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/SesionDatos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "session/Errores.h"
#include "session/Preload.h"
#include "session/Rendimiento.h"

namespace session {

// ---- the cache -----------------------------------------------------------------------------

const CacheConfiguracion::Item* CacheConfiguracion::Buscar(const QString& clave) const {
  // The pointer returned leads into the map itself, so use it before the next Guardar, Quitar or
  // Vaciar.
  if (!mapa_) return nullptr;
  const auto it = mapa_->constFind(clave);
  return it == mapa_->cend() ? nullptr : &it.value();
}

void CacheConfiguracion::Guardar(const QString& clave, const QString& valor, const QString& valorAux) {
  Inicializar();
  mapa_->insert(clave, Item(valor, valorAux));
  // The entries of escritas_ are copies of items, filed under the spelling the caller used.
  // Several spellings can lead to one key, so the whole set goes at each change instead of
  // searching for the stale ones.
  escritas_.clear();
}

void CacheConfiguracion::Quitar(const QString& clave) {
  if (mapa_) mapa_->remove(clave);
  escritas_.clear();
}

void CacheConfiguracion::Vaciar() {
  if (mapa_) mapa_->clear();
  escritas_.clear();
}

// A second, quicker index beside the map: it is asked with table, group and key exactly as the
// caller wrote them, without building the normalised key. A miss here says nothing about the map.
const CacheConfiguracion::Item* CacheConfiguracion::BuscarEscrita(const Escrita& escrita) const {
  if (!mapa_) return nullptr;
  const auto it = escritas_.constFind(escrita);
  return it == escritas_.cend() ? nullptr : &it.value();
}

// Without a map nothing is remembered, which matches BuscarEscrita, where a missing map is a miss.
void CacheConfiguracion::RecuerdaEscrita(const Escrita& escrita, const Item& item) const {
  if (mapa_) escritas_.insert(escrita, item);
}

// By the key and its group: the table is nearly always the same one (it is compared, not hashed).
size_t qHash(const CacheConfiguracion::Escrita& e, size_t seed) { return qHashMulti(seed, e.grupo, e.clave); }

// ---- the state -----------------------------------------------------------------------------

namespace {
// Not owned: whoever calls Instalar keeps the object alive. While it is null, Actual() answers
// with its own static state.
EstadoConfiguracion* instalado = nullptr;
}  // namespace

EstadoConfiguracion::EstadoConfiguracion() = default;

EstadoConfiguracion::~EstadoConfiguracion() {
  // An installed state that dies takes itself out, so Actual() falls back to the static one and
  // does not return a dangling reference.
  if (instalado == this) instalado = nullptr;
}

// Puts the fields below back to blank, zero or false and drops the cache together with what the
// preload learned about the table. A field added to the state has to be cleared here as well, or
// its old value outlives the reset.
void EstadoConfiguracion::Reset() {
  // Left empty on purpose of the default: Tabla() fills in the predetermined name at the next use.
  TablaConfiguracion.clear();
  Cache.Destruir();
  CfgCachePrecargada = false;
  TablaPrecargada.clear();
  ClavesEnTabla.clear();
  GrupoDeClaveUnica.clear();
  MostrarStockEnConsultas = false;
  TituloClientes.clear();
  TituloProveedores.clear();
  ExigeClaveConsultaLikeArticulos = false;
  UsaConsultaLike = false;
  CantidadDecimales.clear();
  UsaMultiplesMonedas = false;
  UsaFacturaProforma = false;
  UsaStockUdKg = false;
  UnidadMedidaM3.clear();
  UnidadMedidaBL.clear();
  UnidadMedidaKG.clear();
  Periodo = 0;
  RazonSocialPorUneg = false;
  ColorFondo = 0;
  ColorTexto = 0;
  ModificaCPrecioVentas = false;
  Maderera = false;
  for (QString* t : {&MadTiras, &MadP2, &MadML, &MadM2, &MadHojas, &MadMLP2, &MadM2P2, &MadMLM2}) t->clear();
  DtoMaximo = vb::Currency();
  DtoMaximoProforma = vb::Currency();
  DtoMaximoCliente = vb::Currency();
  DtoMaximoVendedor = vb::Currency();
  DescuentoMaximoCondicion = vb::Currency();
  PideClaveStockNeg = false;
  PideClaveMarkUpBase = false;
  PideClaveLimiteCredito = false;
  BloqueoCuentasPorGrupo = false;
  UtilizarFechaDia = false;
  AsignaLoteAutomaticoIng = false;
  AsignaLoteAutomaticoIngOP = false;
  TopDefault.clear();
  ClasesPrecioUsuario.clear();
  UnidadNegocioActual.clear();
  CajaActual.clear();
  CajaDeLaLlamada.clear();
  CondicionIvaEmpresa.clear();
  CondicionIvaEmpresaNum = 0;
  RemotoServidor.clear();
  RemotoBaseDatos.clear();
  RemotoUsuario.clear();
  RemotoPassword.clear();
  Ajustes = AjustesEstadistica{};
  LoginEstadisticaAvisado = false;
}

EstadoConfiguracion& EstadoConfiguracion::Actual() {
  static EstadoConfiguracion propio;
  return instalado ? *instalado : propio;
}

// Returns the state in force before the change, so a caller can put it back with a second call.
// Passing null returns to the static state.
EstadoConfiguracion* EstadoConfiguracion::Instalar(EstadoConfiguracion* estado) {
  EstadoConfiguracion* antes = &Actual();
  instalado = estado;
  return antes;
}

}  // namespace session

namespace ModGlobal {

namespace {

using session::EstadoConfiguracion;

const QString kDatos = QStringLiteral("DATOS");
const QString kTablaPredeterminada = QStringLiteral("TA_CONFIGURACION");

EstadoConfiguracion& EstadoCfg() { return EstadoConfiguracion::Actual(); }
data::DB_Dll& DbPrincipal() { return data::SesionDatos::Actual().DbDllPrincipal(); }

bool EsDatos(const QString& grupo) { return grupo.compare(kDatos, Qt::CaseInsensitive) == 0; }

// The table-name default every procedure applies first.
QString Tabla() {
  // The default is stored in the state, not only returned, so later readers of TablaConfiguracion
  // see it too. A name that is not blank is returned as it stands, blanks around it included.
  EstadoConfiguracion& e = EstadoCfg();
  if (e.TablaConfiguracion.trimmed().isEmpty()) e.TablaConfiguracion = kTablaPredeterminada;
  return e.TablaConfiguracion;
}

QString Literal(data::DB_Dll& db, const QString& texto) { return db.SQLValue(vb::Variant(texto)); }

// The statistics object; a missing one is an object error of the step that needs it.
data::DB_Dll& Estadistica() {
  data::SesionDatos& s = data::SesionDatos::Actual();
  if (!s.DbDllEstadistica) vb::Raise(vb::ErrObjectRequired);
  return *s.DbDllEstadistica;
}

void Cierra(data::DB_Dll& db, ado::Recordset& rs) {
  try {
    db.CierraRecordset(rs);
  } catch (const std::exception&) {
    // The value has been read; a recordset that fails to close is released with its object.
  }
}

// The reading of Cfg and CfgTq from step 4 on: query, open, first row, close. `manejador` decides
// on failures; false when the routine left (the result is then the empty text).
struct Lectura {
  QString valor;
  bool abandonada = false;
  bool conError = false;  // a step failed (and the operator answered Ignore)
};

// Runs the reading as steps, so that `manejador` can let the run continue after a failed one. The
// result has three forms: the text of VALOR, a single space when no row matches, and the empty
// text when the run was abandoned.
Lectura LeeClave(data::DB_Dll& db, const QString& sqlBase, QString& ValorAux, const data::Manejador& manejador) {
  Lectura r;
  ado::Recordset rs;
  QString sql = sqlBase;
  const std::vector<data::Paso> pasos = {
      [&] {
        db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
        return true;
      },
      [&] {
        // If the open failed and the run went on, there is no row to read; raising here makes that
        // a failure of this step as well.
        if (rs.State() == ado::adStateClosed) vb::Raise(ado::adErrObjectClosed);
        // Bof right after the open means no rows. The single space is the mark for "no row", which
        // Cfg and CfgAux test for; an empty VALOR stays distinguishable from it.
        if (rs.Bof()) {
          r.valor = QStringLiteral(" ");
          ValorAux.clear();
        } else {
          // Only the first row counts. The statements passed in have no ORDER BY, so with several
          // matching rows the server decides which one that is.
          r.valor = util::TextoCampo(rs.Fields(QStringLiteral("VALOR")));
          ValorAux = util::TextoCampo(rs.Fields(QStringLiteral("VALORAUX")));
        }
        return true;
      },
      [&] {
        db.CierraRecordset(rs);
        return true;
      },
  };
  // The failure is noted before the handler decides, so conError is set even when the run
  // continues. Cfg relies on it to keep a doubtful value out of the cache.
  const data::Manejador anota = [&](const data::ErrorCapturado& e, int paso) {
    r.conError = true;
    return manejador(e, paso);
  };
  // An abandoned run may have stopped before its closing step, so the recordset is closed here,
  // and a value already read is discarded.
  if (data::CorrerPasos(pasos, anota) == data::FinPasos::Abandonados) {
    Cierra(db, rs);
    r.abandonada = true;
    r.valor.clear();
  }
  return r;
}

// A failed write of the configuration is not shown (the writers report nothing to their
// callers), but it is not lost either: it goes to the error log.
void AnotaFalloEscritura(const QString& rutina, const QString& clave, const data::ErrorCapturado& e) {
  // Works on a copy and adds the key to the description, because the log line otherwise names only
  // the routine and the error.
  util::ErrorLib error = e.Lib();
  error.descripcion = error.descripcion.trimmed() + QStringLiteral(" (clave ") + clave + QStringLiteral(")");
  AgregaLineaLogErrores(LineaLogErrores(vb::Clock::Actual().Now(), rutina, TextoMensajeError(error), 0));
}

// The write of GrabaCfg / GrabaCfgTq: find, delete or add/update, save, close. Every failing step
// is skipped after its line in the log.
void Escribe(const QString& rutina, data::DB_Dll& db, const ado::Connection& conexion, const QString& sqlBusqueda,
             const QString& Clave, const vb::Variant& Valor, const QString& ValorAux, bool PoliticaNegocio,
             const QString& Grupo, bool RecortarValor, bool RecortarAux, bool Borrar) {
  // The steps share the recordset and two flags: hayFila chooses between updating and adding,
  // escribir switches off the steps that write. Each column has a step of its own, so a column
  // that cannot be set is logged and the others are still tried.
  ado::Recordset rs;
  QString sql = sqlBusqueda;
  bool hayFila = false;
  bool escribir = true;
  const std::vector<data::Paso> pasos = {
      [&] {
        db.AbrirRecordset(sql, rs, &conexion, ado::adOpenDynamic, ado::adLockOptimistic, -1, true);
        if (rs.State() == ado::adStateClosed) {
          // Cleared before raising: the error is logged once and the writing steps below then pass
          // without touching a closed recordset.
          escribir = false;
          vb::Raise(ado::adErrObjectClosed, QStringLiteral("GrabaCfg"),
                    QStringLiteral("No se pudo leer la configuracion"));
        }
        hayFila = !rs.Bof() && !rs.Eof();
        return true;
      },
      [&] {
        // Deleting a key that has no row is not an error. Clearing escribir afterwards makes the
        // remaining steps skip their work, so the key is not written back after its removal.
        if (!escribir || !Borrar) return true;
        if (hayFila) {
          rs.Delete();
        }
        escribir = false;
        return true;
      },
      [&] {
        if (!escribir) return true;
        // With a row found, the assignments below change that row in place; otherwise they fill
        // the new one.
        if (!hayFila) rs.AddNew();
        return true;
      },
      [&] {
        if (escribir) rs.Fields(QStringLiteral("GRUPO")).SetValue(vb::Variant(Grupo));
        return true;
      },
      [&] {
        // The key is stored trimmed and in capitals, the same form ClaveDeTabla and the cache key
        // use.
        if (escribir) rs.Fields(QStringLiteral("CLAVE")).SetValue(vb::Variant(Clave.trimmed().toUpper()));
        return true;
      },
      [&] {
        if (!escribir) return true;
        const QString valor = TextoValorCfg(Valor);
        rs.Fields(QStringLiteral("VALOR")).SetValue(vb::Variant(RecortarValor ? valor.trimmed() : valor));
        return true;
      },
      [&] {
        if (escribir) rs.Fields(QStringLiteral("PoliticaNegocio")).SetValue(vb::Variant(PoliticaNegocio));
        return true;
      },
      [&] {
        // An empty ValorAux means "leave it": an existing row keeps its old VALORAUX, so this call
        // cannot blank that column by passing an empty text.
        if (escribir && !ValorAux.isEmpty()) {
          rs.Fields(QStringLiteral("VALORAUX")).SetValue(vb::Variant(RecortarAux ? ValorAux.trimmed() : ValorAux));
        }
        return true;
      },
      [&] {
        if (escribir) rs.Update();
        return true;
      },
      [&] {
        db.CierraRecordset(rs);
        return true;
      },
  };
  // Answering Seguir to each failure means no operator is asked and the run reaches the closing
  // step.
  data::CorrerPasos(pasos, [&](const data::ErrorCapturado& e, int) {
    AnotaFalloEscritura(rutina, Clave, e);
    return data::Tras::Seguir;
  });
  // Covers a closing step that failed; Cierra swallows a second error, so nothing escapes to the
  // caller from here.
  Cierra(db, rs);
}

QString EjecutableEnCurso() {
  // The session's own name wins; the name of the running program serves only while the session has
  // none.
  const QString n = data::SesionDatos::Actual().NombreEjecutable;
  return n.isEmpty() ? data::NombreEjecutableEnCurso() : n;
}

// A key as the table compares it with what Cfg asks (letter case and blanks around ignored).
QString ClaveDeTabla(const QString& clave) { return clave.trimmed().toUpper(); }

}  // namespace

// ---- the cache -----------------------------------------------------------------------------

bool EsEjecutableVentas(const QString& nombre) {
  static const QStringList nombres = {
      QStringLiteral("QX_CARGAVTA"),    QStringLiteral("FS_QX_CARGAVTA"),  QStringLiteral("FS_QX_CARGAVTAH"),
      QStringLiteral("QX_CARGAVTAPDV"), QStringLiteral("QX_CARGAVTAPDVG"), QStringLiteral("QX_CARGAVTAPDVGEP"),
      // The automatic-invoicing build of the same program.
      QStringLiteral("QX_CARGAVTAAUTO"),
  };
  // The whole name must match after trimming and capitals: " qx_cargavta " is accepted,
  // "QX_CARGAVTA.EXE" is not.
  return nombres.contains(nombre.trimmed().toUpper());
}

bool CfgCacheHabilitado() {
  // Asked at every Cfg: the answer for the last name asked is kept (the name seldom changes).
  thread_local struct {
    // Needed because the remembered name starts out empty: without it, a first call with an empty
    // name would look like a repeat and return an answer that was never worked out.
    bool visto = false;
    QString nombre;
    bool habilitado = false;
  } ultimo;
  const QString nombre = EjecutableEnCurso();
  // The list is searched only when the name differs from the last one seen on this thread, so a
  // change of name takes effect at the next call.
  if (!ultimo.visto || nombre != ultimo.nombre) ultimo = {true, nombre, EsEjecutableVentas(nombre)};
  return ultimo.habilitado;
}

namespace {

// Appends `texto` trimmed and in capitals (as trimmed().toUpper()). A text of ASCII characters,
// what the keys are, is copied in one pass; any other goes through QString's own casing.
void AgregaMayusculas(QString& destino, const QString& texto) {
  const QChar* p = texto.constData();
  qsizetype ini = 0, fin = texto.size();
  while (ini < fin && p[ini].isSpace()) ++ini;
  while (fin > ini && p[fin - 1].isSpace()) --fin;
  // Both paths must give the same text as trimmed().toUpper(), or one key would be filed under two
  // forms. Non-ASCII text takes the slow path because its capitals are not a fixed distance away
  // and can even change the length.
  if (!util::EsAscii(QStringView(texto).sliced(ini, fin - ini))) {
    destino += texto.trimmed().toUpper();
    return;
  }
  const qsizetype base = destino.size();
  // Grows the text once and then writes into the new tail; `base` marks where the earlier content
  // ends.
  destino.resize(base + (fin - ini));
  QChar* d = destino.data() + base;
  for (qsizetype i = ini; i < fin; ++i) {
    // Only a to z move, by 32 positions: 'c' (99) becomes 'C' (67). Digits, brackets and blanks
    // inside the text are copied unchanged.
    const char16_t c = p[i].unicode();
    *d++ = QChar(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c);
  }
}

}  // namespace

// Table, group and key joined by bars: " theme " in group "datos" gives
// "TA_CONFIGURACION|DATOS|THEME" with the default table. Having the table in front keeps the
// values of two tables apart when the name changes.
QString CfgCacheClave(const QString& Clave, const QString& Grupo) {
  const QString tabla = Tabla();
  QString clave;
  // The 2 is for the two bars; the untrimmed lengths are enough for ASCII parts, so the appends
  // need no new allocation.
  clave.reserve(tabla.size() + Grupo.size() + Clave.size() + 2);
  AgregaMayusculas(clave, tabla);
  clave += QLatin1Char('|');
  AgregaMayusculas(clave, Grupo);
  clave += QLatin1Char('|');
  AgregaMayusculas(clave, Clave);
  return clave;
}

void CfgCacheInicializar() { EstadoCfg().Cache.Inicializar(); }

// Looks first under the caller's exact spelling and then under the normalised key; a hit on the
// second way is remembered so the next identical request takes the first. Valor and ValorAux are
// assigned only on a hit.
bool CfgCacheObtener(const QString& Clave, QString& Valor, QString& ValorAux, const QString& Grupo) {
  try {
    CfgCacheInicializar();
    const session::CacheConfiguracion& cache = EstadoCfg().Cache;
    const session::CacheConfiguracion::Escrita escrita{Tabla(), Grupo, Clave};
    const session::CacheConfiguracion::Item* item = cache.BuscarEscrita(escrita);
    if (!item) {
      item = cache.Buscar(CfgCacheClave(Clave, Grupo));
      if (!item) return false;
      cache.RecuerdaEscrita(escrita, *item);
    }
    Valor = item->first;
    ValorAux = item->second;
    return true;
  } catch (const std::exception&) {
    // A cache that cannot answer is a miss: the value is read from the table.
    return false;
  }
}

void CfgCacheGuardar(const QString& Clave, const QString& Valor, const QString& ValorAux, const QString& Grupo) {
  try {
    CfgCacheInicializar();
    EstadoCfg().Cache.Guardar(CfgCacheClave(Clave, Grupo), Valor, ValorAux);
  } catch (const std::exception&) {
    // The cache is an aid to speed: a value it cannot keep is read from the table again next time.
  }
}

void CfgCacheInvalidar(const QString& Clave, const QString& Grupo) {
  try {
    EstadoConfiguracion& e = EstadoCfg();
    // Without a cache there is nothing stale to drop, and the call does not create one.
    if (!e.Cache.Existe()) return;
    // A blank key means the whole configuration. The preload flag goes down with the contents, so
    // the next preload reads the table again even without Forzar.
    if (Clave.trimmed().isEmpty()) {
      e.Cache.Vaciar();
      e.CfgCachePrecargada = false;
      e.ClavesEnTabla.clear();
      e.GrupoDeClaveUnica.clear();
      return;
    }
    e.Cache.Quitar(CfgCacheClave(Clave, Grupo));
    // The key may have a row now (or one more): the table answers for it again.
    e.ClavesEnTabla.insert(ClaveDeTabla(Clave));
    // The group noted at the preload may no longer be the key's only one after a write, so the
    // note is dropped.
    e.GrupoDeClaveUnica.remove(ClaveDeTabla(Clave));
  } catch (const std::exception&) {
    // An item the cache cannot drop is dropped with the whole cache at the next preload; nothing is reported.
  }
}

// Fills the cache with one reading of the whole table. It does nothing for a program without the
// cache, with the database closed, or when the table is already loaded and Forzar is false.
void CfgCachePrecargarConfiguracion(bool Forzar) {
  if (!CfgCacheHabilitado()) return;
  data::DB_Dll& db = DbPrincipal();
  if (!db.gOpenFlag) return;
  EstadoConfiguracion& e = EstadoCfg();
  const QString tabla = Tabla();
  CfgCacheInicializar();
  if (e.CfgCachePrecargada && !Forzar) return;

  const float inicio = Timer();
  // Old contents and the flag go before the query, so a load that fails halfway is not mistaken
  // for a complete one.
  e.Cache.Vaciar();
  e.CfgCachePrecargada = false;
  e.ClavesEnTabla.clear();
  e.GrupoDeClaveUnica.clear();
  int excedidas = 0;
  ado::Recordset rs;
  try {
    // DATALENGTH counts bytes: a value of 8000 is still brought over, one of 8001 arrives as NULL
    // with Excedido at 1. Large texts thus never travel, and their sizes are fetched only for the
    // log.
    QString sql = QStringLiteral(
                      "SELECT CLAVE, GRUPO, CASE WHEN DATALENGTH(VALOR) > 8000 THEN NULL ELSE VALOR END AS VALOR, "
                      "CASE WHEN DATALENGTH(VALORAUX) > 8000 THEN NULL ELSE VALORAUX END AS VALORAUX, "
                      "CASE WHEN DATALENGTH(VALOR) > 8000 OR DATALENGTH(VALORAUX) > 8000 THEN 1 ELSE 0 END AS "
                      "Excedido, DATALENGTH(VALOR) AS BytesValor, DATALENGTH(VALORAUX) AS BytesValorAux FROM ") +
                  tabla + QStringLiteral(" with(nolock)");
    db.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
    if (rs.State() == ado::adStateClosed) vb::Raise(ado::adErrObjectClosed);
    while (!rs.Eof()) {
      QString grupo = util::TextoCampo(rs.Fields(QStringLiteral("GRUPO"))).trimmed();
      // A row without a group belongs to DATOS, the same reading GrabaCfg applies when it looks
      // for the row to change.
      if (grupo.isEmpty()) grupo = kDatos;
      const QString clave = util::TextoCampo(rs.Fields(QStringLiteral("CLAVE")));
      // An exceeded row is not cached but is in the table: its key is asked for there.
      const QString deTabla = ClaveDeTabla(clave);
      const bool excedida = vb::Val(util::TextoCampo(rs.Fields(QStringLiteral("Excedido")))) == 1.0;
      // Has to be asked before the insert on the next line, which would make each key look already
      // seen.
      const bool vista = e.ClavesEnTabla.contains(deTabla);
      e.ClavesEnTabla.insert(deTabla);
      // An empty group marks a key whose single group cannot be relied on: it has several rows, is
      // too large to cache, or is stored with blanks around it. If THEME comes in DATOS and then
      // in another group, the second row replaces "DATOS" with the empty mark, and further rows
      // leave it so.
      if (vista || excedida || clave != clave.trimmed()) {
        e.GrupoDeClaveUnica.insert(deTabla, QString());
      } else {
        e.GrupoDeClaveUnica.insert(deTabla, grupo);
      }
      if (excedida) {
        ++excedidas;
        RegistraPerfInicio(QStringLiteral("CfgCachePrecargarConfiguracion clave excedida, no se cachea"), inicio,
                           QStringLiteral("Clave=") + clave + QStringLiteral(" Grupo=") + grupo +
                               QStringLiteral(" BytesValor=") +
                               util::TextoCampo(rs.Fields(QStringLiteral("BytesValor"))) +
                               QStringLiteral(" BytesValorAux=") +
                               util::TextoCampo(rs.Fields(QStringLiteral("BytesValorAux"))));
      } else {
        // Two rows with the same key and group share one cache entry, and the later one read
        // replaces the earlier.
        CfgCacheGuardar(clave, util::TextoCampo(rs.Fields(QStringLiteral("VALOR"))),
                        util::TextoCampo(rs.Fields(QStringLiteral("VALORAUX"))), grupo);
      }
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    // Set only after the last row and the close. TablaPrecargada records which table this holds
    // for, since the name can change afterwards.
    e.CfgCachePrecargada = true;
    e.TablaPrecargada = tabla.trimmed().toUpper();
    RegistraPerfInicio(QStringLiteral("CfgCachePrecargarConfiguracion"), inicio,
                       QStringLiteral("Claves=") + QString::number(e.Cache.Cantidad()) + QStringLiteral(" Excedidas=") +
                           QString::number(excedidas));
  } catch (const std::exception& ex) {
    // The rows cached before the failure stay and can still answer, but the flag is still false,
    // so the next call tries the full load again. The error goes to the performance record and not
    // to the caller.
    const data::ErrorCapturado err = data::ErrorCapturado::De(ex);
    RegistraPerfInicio(QStringLiteral("CfgCachePrecargarConfiguracion error"), inicio,
                       QStringLiteral("Err=") + QString::number(err.numero) + QStringLiteral(" ") + err.descripcion);
    Cierra(db, rs);
  }
}

// ---- readers and writers ---------------------------------------------------------------------

QString Cfg(const QString& Clave, QString& ValorAux, const QString& Grupo) {
  data::DB_Dll& db = DbPrincipal();
  // A closed database gives the empty text, not the single space of a missing key, and is answered
  // before the cache is consulted.
  if (!db.gOpenFlag) return QString();
  const QString tabla = Tabla();
  const bool cache = CfgCacheHabilitado();
  if (cache) {
    QString valor;
    QString aux;
    if (CfgCacheObtener(Clave, valor, aux, Grupo)) {
      ValorAux = aux;
      return valor;
    }
  }

  const QString clave = Clave.trimmed();
  Lectura r;
  // Saves the query for a key the preload showed to be absent; the result takes the same form
  // LeeClave gives for no row.
  if (cache && ClaveAusenteTrasPrecarga(tabla, clave)) {
    // What the query answers for a key without a row.
    r.valor = QStringLiteral(" ");
    ValorAux.clear();
  } else {
    QString sql = QStringLiteral("SELECT VALOR, VALORAUX FROM ") + tabla +
                  QStringLiteral(" with(nolock) WHERE CLAVE = ") + Literal(db, clave);
    // The general group adds no condition, so a request for DATOS is answered by a row of the key
    // in whatever group it has. Only a named group narrows the search.
    if (!EsDatos(Grupo)) sql += QStringLiteral(" AND GRUPO = ") + Literal(db, Grupo);
    if (clave.compare(QLatin1String("[FECHA DESDE]"), Qt::CaseInsensitive) == 0 ||
        clave.compare(QLatin1String("[FECHA HASTA]"), Qt::CaseInsensitive) == 0) {
      // Capitals are applied to the finished statement, so they reach the table name and the group
      // literal as well as the key.
      sql = sql.toUpper();
    }
    r = LeeClave(db, sql, ValorAux, ManejadorError(QStringLiteral("Cfg")));
    if (r.abandonada) return QString();
  }
  // A THEME that is missing or blank reads as "1". This comes before the caching below, so the
  // default is what gets stored. The comparison uses the untrimmed Clave.
  if (Clave.compare(QLatin1String("THEME"), Qt::CaseInsensitive) == 0 && r.valor.trimmed().isEmpty()) {
    r.valor = QStringLiteral("1");
  }
  // A value read after a failure is not kept: the next read asks the table again.
  if (cache && !r.conError) {
    // A missing row is cached too, as the single space with an empty auxiliary value, so repeated
    // requests for an undefined key do not go back to the table. GrabaCfg invalidates the entry
    // when the key is written.
    if (r.valor == QLatin1String(" ")) {
      CfgCacheGuardar(Clave, r.valor, QString(), Grupo);
    } else {
      CfgCacheGuardar(Clave, r.valor, ValorAux, Grupo);
    }
  }
  return r.valor;
}

QString Cfg(const QString& Clave, const QString& Grupo) {
  QString aux;
  return Cfg(Clave, aux, Grupo);
}

// Returns VALORAUX instead of VALOR and reads the table each time, without the cache. A non-empty
// Valor narrows the search to the row holding that value.
QString CfgAux(const QString& Clave, const QString& Valor) {
  data::DB_Dll& db = DbPrincipal();
  QString sql = QStringLiteral("SELECT VALOR, VALORAUX FROM ") + Tabla() + QStringLiteral(" with(nolock) WHERE CLAVE = ") +
                Literal(db, Clave.trimmed());
  if (!Valor.isEmpty()) sql += QStringLiteral(" AND VALOR = ") + Literal(db, Valor);
  const QString clave = Clave.trimmed();
  if (clave.compare(QLatin1String("[FECHA DESDE]"), Qt::CaseInsensitive) == 0 ||
      clave.compare(QLatin1String("[FECHA HASTA]"), Qt::CaseInsensitive) == 0) {
    sql = sql.toUpper();
  }
  QString aux;
  const Lectura r = LeeClave(db, sql, aux, ManejadorError(QStringLiteral("CfgAux")));
  if (r.abandonada) return QString();
  // The single space that marks a missing row is passed on, so the caller can tell it from a row
  // whose VALORAUX is empty.
  return r.valor == QLatin1String(" ") ? r.valor : aux;
}

void GrabaCfg(const QString& Clave, const vb::Variant& Valor, const QString& ValorAux, bool PoliticaNegocio,
              const QString& Grupo, bool Recortar, bool Borrar) {
  const QString tabla = Tabla();
  data::DB_Dll& db = DbPrincipal();
  const QString clave = Clave.trimmed();
  QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock) WHERE CLAVE = ") +
                Literal(db, clave);
  // Narrower than the reading in Cfg, because Escribe changes or deletes the row it finds. A row
  // found without a group receives the Grupo passed in when it is saved.
  if (EsDatos(Grupo)) {
    // The general group is the row of "DATOS" (or of no group, which the readers take as
    // DATOS); a row of the key in another group is another setting and stays as it is.
    sql += QStringLiteral(" AND (GRUPO = ") + Literal(db, kDatos) +
           QStringLiteral(" OR GRUPO IS NULL OR LTRIM(RTRIM(GRUPO)) = '')");
  } else {
    sql += QStringLiteral(" AND GRUPO = ") + Literal(db, Grupo);
  }
  Escribe(QStringLiteral("GrabaCfg"), db, db.gCnn, sql, Clave, Valor, ValorAux, PoliticaNegocio, Grupo, Recortar,
          Recortar, Borrar);
  // Comes after the write, so that a later read fetches the new value. It also runs when the write
  // failed, in which case the next read shows what the table really holds.
  CfgCacheInvalidar(Clave, Grupo);
}

// Reads from the statistics database with a fixed table name, no group and no cache, so each call
// is a query.
QString CfgTq(const QString& Clave, QString& ValorAux) {
  Lectura r;
  // The outer step exists for Estadistica(), which raises when the object is missing; the failures
  // of the reading itself are handled inside LeeClave. Either run can be abandoned, so both
  // results are tested below.
  const std::vector<data::Paso> pasos = {[&] {
    data::DB_Dll& db = Estadistica();
    const QString sql = QStringLiteral("SELECT VALOR, VALORAUX FROM TA_CONFIGURACION with(nolock) WHERE CLAVE = ") +
                        Literal(db, Clave.trimmed());
    r = LeeClave(db, sql, ValorAux, ManejadorError(QStringLiteral("CfgTQ")));
    return true;
  }};
  if (data::CorrerPasos(pasos, ManejadorError(QStringLiteral("CfgTQ"))) == data::FinPasos::Abandonados ||
      r.abandonada) {
    return QString();
  }
  if (Clave.compare(QLatin1String("THEME"), Qt::CaseInsensitive) == 0 && r.valor.trimmed().isEmpty()) {
    r.valor = QStringLiteral("1");
  }
  return r.valor;
}

QString CfgTq(const QString& Clave) {
  QString aux;
  return CfgTq(Clave, aux);
}

void GrabaCfgTq(const QString& Clave, const vb::Variant& Valor, const QString& ValorAux, bool PoliticaNegocio,
                const QString& Grupo, bool Recortar) {
  data::DB_Dll* db = data::SesionDatos::Actual().DbDllEstadistica.get();
  // Tested here and logged, where CfgTq lets Estadistica() raise: a writer reports nothing to its
  // caller.
  if (!db) {
    AnotaFalloEscritura(QStringLiteral("GrabaCfgTq"), Clave,
                        data::ErrorCapturado(vb::ErrObjectRequired, vb::ErrorText(vb::ErrObjectRequired)));
    return;
  }
  // Searches by key alone, as CfgTq reads it.
  const QString sql = QStringLiteral("SELECT * FROM TA_CONFIGURACION with(nolock) WHERE CLAVE = ") +
                      Literal(*db, Clave.trimmed());
  // The fixed arguments mean that VALORAUX is trimmed whatever Recortar says, and that this
  // routine never deletes.
  Escribe(QStringLiteral("GrabaCfgTq"), *db, db->gCnn, sql, Clave, Valor, ValorAux, PoliticaNegocio, Grupo, Recortar,
          true, false);
}

QString TextoValorCfg(const vb::Variant& Valor) {
  // Null and unset values are stored as the empty text; they must be caught before the conversions
  // below.
  if (Valor.IsNull() || Valor.IsEmpty()) return QString();
  if (Valor.IsText()) return Valor.AsString();
  switch (Valor.Type()) {
    case vb::VarType::Boolean:
      return Valor.AsBool() ? QStringLiteral("SI") : QStringLiteral("NO");
    case vb::VarType::Date: {
      const QDateTime momento = Valor.ToDateTime();
      // Midnight counts as "no time given" and leaves the date alone, while 08:30 adds "
      // 08:30:00". Both formats are fixed and do not follow the regional settings.
      if (momento.time() == QTime(0, 0)) return momento.date().toString(QStringLiteral("dd/MM/yyyy"));
      return momento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case vb::VarType::Currency:
      return Valor.AsCurrency().ToInvariantText();
    case vb::VarType::Single:
    case vb::VarType::Double: {
      const double d = Valor.AsDouble();
      // Ten fixed decimals, then the tail is cut: 2.5 goes from "2.5000000000" to "2.5", and 3 to
      // "3." and then "3". The loop stops once the point is gone, so 100 keeps its zeros. Anything
      // that rounds to zero at ten decimals is stored as "0" or "-0".
      QString t = QString::number(d, 'f', 10);
      while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
      return t;
    }
    default:
      // The remaining numeric types pass through Double and are written as whole numbers; the cast
      // would cut a fraction, not round it.
      if (Valor.IsNumeric()) return QString::number(static_cast<long long>(Valor.AsDouble()));
      return vb::CStr(Valor);
  }
}

}  // namespace ModGlobal
