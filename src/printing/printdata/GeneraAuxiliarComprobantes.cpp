#include "printing/printdata/GeneraAuxiliarComprobantes.h"

#include <QRegularExpression>
#include <utility>

#include "common/sql/EstadoComun.h"
#include "data/DB_Dll.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Biblioteca.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "printing/printdata/DatosImpresion.h"
#include "printing/printdata/FilasComprobante.h"
#include "session/Configuracion.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ClaveComprobante.h"

namespace printing {

namespace {

// The items of a list separated by commas, trimmed, empty ones left out.
QStringList Items(const QString& lista) {
  QStringList items;
  for (const QString& item : lista.split(QLatin1Char(','))) {
    if (!vb::Trim(item).isEmpty()) items << vb::Trim(item);
  }
  return items;
}

// The whole numbers of a list of IDs as literals ("NULL" when it holds none: the list selects
// nothing).
QString ListaNumeros(const QString& lista) {
  static const QRegularExpression entero(QStringLiteral("^[0-9]{1,18}$"));
  QStringList numeros;
  for (const QString& item : Items(lista)) {
    if (entero.match(item).hasMatch()) numeros << item;
  }
  return numeros.isEmpty() ? QStringLiteral("NULL") : numeros.join(QLatin1Char(','));
}

// The texts of a list as quoted literals; an item the caller already quoted is taken as its text.
QString ListaTextos(const data::DB_Dll& db, const QString& lista) {
  QStringList textos;
  for (QString item : Items(lista)) {
    if (item.size() >= 2 && item.startsWith(QLatin1Char('\'')) && item.endsWith(QLatin1Char('\''))) {
      item = item.mid(1, item.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    }
    textos << db.SQLValue(vb::Variant(item));
  }
  return textos.isEmpty() ? QStringLiteral("NULL") : textos.join(QLatin1Char(','));
}

// The logo position of a type of the first two kinds; nullopt-like "" for any other.
QString PosicionDeTipo(const QString& tc) {
  const QString t = vb::Trim(tc);
  const auto posicion = [](const char* clave) {
    if (!ClaveSI(QString::fromLatin1(clave), Recorte::Blancos)) return QStringLiteral("NO");
    return ClaveSI(QStringLiteral("FORMULARIOS_LOGO_IZQUIERDA"), Recorte::Blancos) ? QStringLiteral("IZ")
                                                                                   : QStringLiteral("CE");
  };
  if (util::EstaEnLista(t.toUpper(), {QStringLiteral("FC"), QStringLiteral("NC"), QStringLiteral("ND"), QStringLiteral("FCE")}))
    return posicion("PrintLogo_FC_NC_ND");
  if (util::EstaEnLista(t.toUpper(), {QStringLiteral("FP"), QStringLiteral("NCFP"), QStringLiteral("NDFP")}))
    return posicion("PrintLogo_Proforma");
  return QString();
}

bool EsCreditoMiPyme(const QString& codigo) {
  bool ok = false;
  const int n = static_cast<int>(vb::Trim(codigo).toDouble(&ok));
  if (!ok) return false;
  for (const int c : {201, 202, 203, 206, 207, 208, 211, 212, 213}) {
    if (n == c) return true;
  }
  return false;
}

// The values of the voucher on the current row of the voucher query.
void DatosDelComprobante(DatosImpresion& d, ado::Recordset& rs) {
  const auto campo = [&](const char* nombre) { return util::TextoCampo(rs.Fields(QString::fromLatin1(nombre)).Value()); };
  d.Cabecera = &rs;
  d.CAE.clear();
  d.FacturaCredito = false;
  d.Moneda = QStringLiteral("1");
  const QString id = vb::Trim(campo("IdComprobante"));
  PasaPorAlto([&] {
    if (vb::IgualSinBlancos(d.TC, "FC") || vb::IgualSinBlancos(d.TC, "NC") || vb::IgualSinBlancos(d.TC, "ND")) {
      d.CAE = util::TextoCampo(d.Db->DatosTabla(QStringLiteral("V_MV_CPTE_ELECTRONICOS"), id, QStringLiteral("CAE"),
                                                QStringLiteral("IDCOMPROBANTE"), vb::Variant(8),
                                                QStringLiteral("TC = ") + Literal(d, d.TC), true, true));
    }
  });
  PasaPorAlto([&] { d.FacturaCredito = EsCreditoMiPyme(campo("CodCpteAfip")); });
  PasaPorAlto([&] {
    const QString moneda = campo("Moneda");
    d.Moneda = vb::Trim(moneda).isEmpty() ? QStringLiteral("1") : moneda;
  });
  const voucher::ClaveComprobante clave = voucher::ClaveComprobante::DeTexto(id);
  d.Sucursal = clave.Sucursal();
  d.Numero = clave.Numero();
  d.Letra = clave.Letra();
  d.IdComprobante = vb::Trim(d.Sucursal + d.Numero + d.Letra);
  d.IdComplemento = QStringLiteral("0");
  PasaPorAlto([&] { d.IdComplemento = QString::number(vb::CLng(rs.Fields(QStringLiteral("IdComplemento")).Value())); });
  d.CondicionComprobante = QStringLiteral(" WHERE TC = ") + Literal(d, d.TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                           Literal(d, d.IdComprobante) + QStringLiteral(" AND IDCOMPLEMENTO = ") +
                           LiteralNumero(d, d.IdComplemento);
  d.ImporteEnLetras = ImporteEnLetrasComprobante(d);
  d.DespachosEscritos.clear();
  d.DespachosEscritosLeidos = !d.ConservaFilas;
  d.FilasEscritasDelComprobante = 0;
  d.ColumnasDelComprobante.clear();
  d.EncabezadoLeido.reset();
}

// The transactions open on the connection (0 when it cannot tell).
int TransaccionesAbiertas(data::DB_Dll& db) {
  int n = 0;
  ado::Recordset rs;
  PasaPorAlto([&] {
    db.AbrirRecordset(QStringLiteral("SELECT @@TRANCOUNT AS N"), rs, &db.gCnn, ado::adOpenForwardOnly,
                      ado::adLockReadOnly, -1, true);
    if (rs.State() == ado::adStateOpen && !rs.Eof()) n = vb::CLng(rs.Fields(0).Value());
  });
  PasaPorAlto([&] { db.CierraRecordset(rs); });
  return n;
}

// Runs a statement of the build's own; true when the connection reports no error.
bool Ejecuta(data::DB_Dll& db, const QString& sentencia) {
  bool hecho = false;
  PasaPorAlto([&] {
    db.EjecutaConsultaSQL(sentencia);
    hecho = db.gCnn.Errors().Count() == 0;
  });
  return hecho;
}

// Whether the build's own transaction can no longer be committed: a statement of the build failed,
// or the engine refuses a statement after one that failed (its reads would fail, and show their
// errors, on the way).
bool TransaccionPerdida(DatosImpresion& d) {
  if (!d.EnTransaccion) return false;
  if (d.FalloEnTransaccion) return true;
  ado::Recordset rs;
  bool viva = false;
  PasaPorAlto([&] {
    d.Db->AbrirRecordset(QStringLiteral("SELECT 1 AS N"), rs, &d.Db->gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly,
                         -1, true);
    viva = rs.State() == ado::adStateOpen && !rs.Eof();
  });
  PasaPorAlto([&] { d.Db->CierraRecordset(rs); });
  if (!viva) d.FalloEnTransaccion = true;
  return !viva;
}

// The configuration keys the sections read, read once before the transaction, so that the reads
// inside it are answered by the configuration's cache.
void LeeConfiguracion() {
  for (const char* clave : {"entregado_mostrador", "NoMostrarImportesEnOT", "PrintLogo_FC_NC_ND", "PrintLogo_Proforma",
                            "PrintLogo_Otros", "FORMULARIOS_LOGO_IZQUIERDA", "RETAIL", "IgnoraImportesCeroEnOC",
                            "RobaIvaProforma", "CUIT", "RutaImagenes", "cfgFechaInicioeFacARCA", "SeparadorHora"}) {
    PasaPorAlto([&] { ModGlobal::Cfg(QString::fromLatin1(clave)); });
  }
}

// The images row of the voucher whose rows were gathered, once its QR image is made.
void GrabaFilaQRPendiente(DatosImpresion& d) {
  if (!d.FilaQRPendiente) return;
  const auto graba = std::exchange(d.FilaQRPendiente, nullptr);
  PasaPorAlto([&] { graba(d); });
}

// Steps 4 to 9 of a build: the vouchers of `condicion` read, the workstation's earlier rows
// removed (unless kept), each voucher's values and sections, the shared field list emptied.
void Construye(DatosImpresion& d, const QString& condicion, bool NoBorrarAuxiliar) {
  data::DB_Dll& db = *d.Db;
  ado::Recordset cptes;
  PasaPorAlto([&] {
    db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE ") + condicion, cptes, &db.gCnn, ado::adOpenForwardOnly,
                      ado::adLockReadOnly, -1, true);
  });
  if (!NoBorrarAuxiliar) {
    EjecutaFilaImpresion(d, QStringLiteral("DELETE Aux_MV_Cpte where USUARIO = ") + Literal(d, vb::Trim(d.ClaveAuxiliar)) +
                                QStringLiteral(" "));
  }
  PasaPorAlto([&] {
    if (cptes.State() != ado::adStateOpen) return;
    while (!cptes.Eof() && !TransaccionPerdida(d)) {
      DatosDelComprobante(d, cptes);
      const std::function<void(DatosImpresion&)> secciones[] = {
          AgregaFilaObservacionEncabezado,
          AgregaFilaQRImagenes,
          AgregaFilasTareas,
          AgregaFilasArticulos,
          [](DatosImpresion& v) {
            if (vb::IgualSinBlancos(v.TC, "RM") && ClaveSI(QStringLiteral("RETAIL"), Recorte::Ninguno))
              AgregaFilasInsumosPendientes(v);
          },
          AgregaFilasOtrosConceptos,
          AgregaFilaPieDePagina,
          AgregaImporteEnLetrasEnFilas,
          AgregaEncabezadoEnFilas,
          AgregaFormaDePagoEnFilas,
      };
      // With the rows gathered the engine is asked once per voucher (the loop's test): a read the
      // engine refused on the way leaves the transaction to be undone and the build made again.
      for (const auto& seccion : secciones) {
        if (d.Agrupa ? d.FalloEnTransaccion : TransaccionPerdida(d)) break;
        PasaPorAlto([&] { seccion(d); });
      }
      PasaPorAlto([&] { EscribeFilasPendientes(d); });
      GrabaFilaQRPendiente(d);
      d.ColumnasDelComprobante.clear();
      cptes.MoveNext();
    }
  });
  GrabaFilaQRPendiente(d);
  d.Cabecera = nullptr;
  d.FilasPendientes.clear();
  d.ColumnasDelComprobante.clear();
  PasaPorAlto([&] { db.CierraRecordset(cptes); });
  ModGlobal::EstadoComun::Actual().CamposSQL.Vaciar();
}

}  // namespace

QString ClaveAuxiliar() {
  return util::RecortaTexto(util::UtilidadesSistema::NombrePC() + QStringLiteral("|") +
                                util::UtilidadesSistema::UsuarioWindows(),
                            50);
}

QString PosicionLogo(const QString& TC, const QString& ListaIDs) {
  QString posicion = QStringLiteral("NO");
  PasaPorAlto([&] {
    const QString propia = PosicionDeTipo(TC);
    if (!propia.isEmpty()) {
      posicion = propia;
    } else if (vb::IgualSinBlancos(TC, "todo")) {
      data::DB_Dll& db = voucher::Db();
      ado::Recordset rs;
      db.AbrirRecordset(QStringLiteral("select * from v_mv_cpte WHERE ID IN(") + ListaNumeros(ListaIDs) + QStringLiteral(")"),
                        rs, &db.gCnn, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
      if (rs.State() == ado::adStateOpen && !rs.Eof()) {
        const QString primera = PosicionDeTipo(util::TextoCampo(rs.Fields(QStringLiteral("TC")).Value()));
        if (!primera.isEmpty()) posicion = primera;
      }
      db.CierraRecordset(rs);
    } else if (ClaveSI(QStringLiteral("PrintLogo_Otros"), Recorte::Blancos)) {
      posicion = ClaveSI(QStringLiteral("FORMULARIOS_LOGO_IZQUIERDA"), Recorte::Blancos) ? QStringLiteral("IZ")
                                                                                         : QStringLiteral("CE");
    }
  });
  return posicion;
}

}  // namespace printing

namespace ModGlobal {

void GeneraAuxiliarComprobantes(QString& TC, const QString& SucursalDesde, const QString& NumeroDesde,
                                const QString& LetraDesde, const QString& IdComplementoDesde, short LineasSeparacion,
                                const QString& SucursalHasta, const QString& NumeroHasta, const QString& LetraHasta,
                                const QString& IdComplementoHasta, const QString& ListaIDs,
                                const QString& ListaIdComprobantes, const QString& IdTarea, bool NoBorrarAuxiliar) {
  using namespace printing;
  data::DB_Dll& db = voucher::Db();
  // The build tells nothing: every failure is passed over.
  const data::SinMensajesDb silencio(db);
  DatosImpresion d;
  d.Db = &db;
  d.ClaveAuxiliar = ClaveAuxiliar();
  d.LineasSeparacion = LineasSeparacion;
  d.IdTarea = IdTarea;

  // 1. The configuration of the whole call, the logo position.
  PasaPorAlto([&] {
    d.EntregadoMostrador = ClaveSI(QStringLiteral("entregado_mostrador"), Recorte::Ninguno);
    d.NoMostrarImportesEnOT = ClaveSI(QStringLiteral("NoMostrarImportesEnOT"), Recorte::Ninguno);
  });
  d.PosicionLogo = PosicionLogo(TC, ListaIDs);

  // 2, 3. The type fitted, the vouchers chosen.
  TC = util::RecortaTexto(TC, 4);
  const auto texto = [&](const QString& v) { return db.SQLValue(vb::Variant(v)); };
  const auto numero = [&](const QString& v) { return db.SQLValue(vb::Variant(v), QStringLiteral("@")); };
  QString condicion;
  if (!ListaIdComprobantes.isEmpty()) {
    condicion = QStringLiteral(" WHERE TC = ") + texto(TC) + QStringLiteral(" AND IdComprobante IN ( ") +
                ListaTextos(db, ListaIdComprobantes) + QStringLiteral(")");
  } else if (vb::Trim(ListaIDs).isEmpty()) {
    const QString desde = vb::Trim(SucursalDesde + NumeroDesde + LetraDesde);
    const QString hasta = vb::Trim(SucursalHasta + NumeroHasta + LetraHasta);
    condicion = QStringLiteral(" WHERE TC = ") + texto(TC) + QStringLiteral(" AND (IDCOMPROBANTE >= ") + texto(desde) +
                QStringLiteral(" AND IDCOMPLEMENTO >= ") + numero(IdComplementoDesde) + QStringLiteral(") ");
    if (desde.isEmpty() && hasta.isEmpty()) {
      // Every voucher of the type from that IdComplemento on.
    } else if (hasta.isEmpty()) {
      condicion += QStringLiteral(" AND (IDCOMPROBANTE <= ") + texto(desde) + QStringLiteral(" AND IDCOMPLEMENTO <= ") +
                   numero(IdComplementoDesde) + QStringLiteral(") ");
    } else {
      condicion += QStringLiteral(" AND IDCOMPROBANTE <= ") + texto(hasta) + QStringLiteral(" AND IDCOMPLEMENTO <= ") +
                   numero(IdComplementoHasta);
    }
  } else if (vb::IgualSinBlancos(TC, "Todo")) {
    condicion = QStringLiteral(" WHERE ID IN(") + ListaNumeros(ListaIDs) + QStringLiteral(")");
    QString tipo;
    PasaPorAlto([&] {
      const QStringList ids = Items(ListaIDs);
      if (ids.size() != 1 || ListaNumeros(ListaIDs) == QLatin1String("NULL")) return;
      tipo = util::TextoCampo(db.DatosTabla(QStringLiteral("v_mv_cpte"), ids.first(), QStringLiteral("tc"),
                                            QStringLiteral("id"), vb::Variant(3), QString(), true, true));
    });
    TC = tipo;
  } else {
    condicion = QStringLiteral(" WHERE TC = ") + texto(TC) + QStringLiteral(" AND ID IN(") + ListaNumeros(ListaIDs) +
                QStringLiteral(")");
  }
  d.TC = TC;

  // The rows go in one transaction of their own, each voucher's rows gathered and written together
  // in its order (a statement per row, or a commit per row, is what a build costs on a server). A build in
  // which anything failed is undone and made again statement by statement, each one on its own,
  // so that a failed statement is only passed over. Inside a transaction of the caller's the build
  // runs statement by statement as it comes.
  LeeConfiguracion();
  const bool propia = TransaccionesAbiertas(db) == 0 && Ejecuta(db, QStringLiteral("BEGIN TRANSACTION"));
  d.ConservaFilas = NoBorrarAuxiliar;
  if (propia) {
    d.EnTransaccion = true;
    d.Agrupa = true;
    d.FalloEnTransaccion = false;
    Construye(d, condicion, NoBorrarAuxiliar);
    TransaccionPerdida(d);
    d.EnTransaccion = false;
    d.Agrupa = false;
    if (!d.FalloEnTransaccion && Ejecuta(db, QStringLiteral("COMMIT TRANSACTION"))) return;
    if (TransaccionesAbiertas(db) > 0) Ejecuta(db, QStringLiteral("ROLLBACK TRANSACTION"));
  }
  Construye(d, condicion, NoBorrarAuxiliar);
}

}  // namespace ModGlobal
