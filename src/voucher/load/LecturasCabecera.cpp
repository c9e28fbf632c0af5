// The header's readings of the customer, the seller, the price class and the list: the deposit
// chain and the seller's sale condition, the configured defaults, the second address, the counter
// sale's condition, the applied voucher's account, the sale condition's days by seller, the price
// class, the user's right to change the list, the list's validity and the seller's discount limit.
#include <QDate>
#include <QStringList>
#include <exception>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "data/FilaUsuario.h"
#include "lookup/maestros/CuentasClientes.h"
#include "lookup/maestros/Lecturas.h"
#include "lookup/maestros/Saldos.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Empresa.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/Acceso.h"
#include "voucher/engine/ClaveComprobante.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/load/LecturasCabecera.h"

namespace voucher {

namespace {

using vb::Igual;

// Column x of the record as text, Null as empty, blanks trimmed.
QString T(ado::Recordset& rs, const char* columna) { return vb::Trim(maestros::Campo(rs, QString::fromLatin1(columna))); }

}  // namespace

// The questions object belongs to the caller here and has to outlive this one, which keeps a
// reference to it.
LecturasCabecera::LecturasCabecera(ComprobanteEnCurso& cpte, PreguntasCarga& preguntas) : cpte_(cpte), preguntas_(preguntas) {}

// Here the object is owned: propias_ keeps it alive and preguntas_ refers to it. The pointer must
// not be null, and propias_ has to be declared ahead of preguntas_, as members are initialised in
// the order of their declaration.
LecturasCabecera::LecturasCabecera(ComprobanteEnCurso& cpte, std::unique_ptr<PreguntasCarga> preguntas)
    : propias_(std::move(preguntas)), cpte_(cpte), preguntas_(*propias_) {}

// ---- the customer

void LecturasCabecera::CargarDeposito() {
  EstadoInicio& inicio = cpte_.Inicio;
  data::DB_Dll& db = maestros::Principal();
  // Reads the field afresh at each call, so each source below is tried only if the ones before it
  // left the deposit empty. The order is the seller, the user's row, the voucher type, the
  // configured default and DepositoUsuario.
  const auto vacio = [this] { return vb::Trim(preguntas_.TextoCampo(QStringLiteral("IDDEPOSITO"))).isEmpty(); };
  // A recalculation of the lines must not choose the deposit or the sale condition again, so the
  // whole chain is skipped then. The transfer's price list further down is still set.
  if (!cpte_.Comprobante.RecalculandoLineas) {
    const QString vendedor = vb::Trim(preguntas_.TextoCampo(QStringLiteral("IdVendedor")));
    const QString d = vb::Trim(vb::CStr(db.DatosTabla(QStringLiteral("V_TA_VENDEDORES"), util::CodigoSQL(vendedor, 4),
                                                      QStringLiteral("IdDeposito"), QStringLiteral("IdVendedor"))));
    if (!d.isEmpty() && vacio()) preguntas_.PoneCampo(QStringLiteral("IDDEPOSITO"), d);
    if (vacio()) {
      const QString u = vb::Trim(vb::CStr(
          db.DatosTabla(QStringLiteral("TA_USUARIOS"), db.gUsuario, QStringLiteral("IDDEPOSITO"), QStringLiteral("NOMBRE"))));
      if (!u.isEmpty()) preguntas_.PoneCampo(QStringLiteral("IDDEPOSITO"), u);
    }
    if (vacio()) {
      const QString t =
          vb::Trim(vb::CStr(db.DatosTabla(QStringLiteral("V_TA_CPTE"), preguntas_.TipoComprobante(), QStringLiteral("IdDeposito"))));
      // The voucher type's deposit comes before the configured one. With none on the type and
      // DEPOSITODEFAULT set to 3, the field takes 3; with both empty it stays empty and the next
      // step gets its turn.
      preguntas_.PoneCampo(QStringLiteral("IDDEPOSITO"), t.isEmpty() ? vb::Trim(Cfg("DEPOSITODEFAULT")) : t);
    }
    if (vacio()) {
      const QString u = vb::Trim(ModGlobal::DepositoUsuario(ModGlobal::Estado().UsuarioActual));
      if (!u.isEmpty()) preguntas_.PoneCampo(QStringLiteral("IDDEPOSITO"), u);
    }
    if (!vendedor.isEmpty()) {
      ado::Recordset rs;
      maestros::Abrir(db, QStringLiteral("SELECT * FROM MA_CUENTASADIC with(nolock) WHERE codigo = ") +
                              db.SQLValue(preguntas_.TextoCampo(QStringLiteral("CUENTA"))),
                      rs);
      if (maestros::HayFila(rs)) {
        // The seller's slot number also names the condition's column: a seller found in
        // idVendedor3 brings IDCOND_CPRA_VTA_VDOR3. Unlike the deposit, this replaces a condition
        // already in the header. The first matching slot ends the search even if its condition is
        // blank, and the header then keeps what it had.
        for (int n = 1; n <= 5; ++n) {
          if (Igual(vb::Trim(maestros::Campo(rs, QStringLiteral("idVendedor%1").arg(n))), vendedor)) {
            const QString cond = maestros::Campo(rs, QStringLiteral("IDCOND_CPRA_VTA_VDOR%1").arg(n));
            if (!vb::Trim(cond).isEmpty()) preguntas_.PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), cond);
            break;
          }
        }
      }
      db.CierraRecordset(rs);
    }
  }
  // A transfer note to another business unit is priced with the list of the destination's own
  // account, found through sucursalcuenta. Its transfer list goes first and its ordinary list
  // stands in when that is blank; either one replaces the list in the header.
  if (inicio.gUnegocioDestino != ModGlobal::Estado().UnidadNegocioActual && inicio.EsRemitoTransferencia) {
    const auto b = static_cast<std::int32_t>(util::TextoANumero(vb::CStr(db.DatosTabla(
        QStringLiteral("v_ta_unidadnegocio"), inicio.gUnegocioDestino, QStringLiteral("sucursalcuenta")))));
    QString codigo = preguntas_.TextoCampo(QStringLiteral("CUENTA"));
    ado::Recordset rs;
    if (ModGlobal::ExisteCliPro(inicio.TablasCuenta[2], codigo, &rs, true, b)) {
      const QString transferencia = T(rs, "idlistarmtrf");
      preguntas_.PoneCampo(QStringLiteral("IDLISTA"),
                           transferencia.isEmpty() ? maestros::Campo(rs, QStringLiteral("idLista")) : transferencia);
    }
  }
}

void LecturasCabecera::OtrosDatos() {
  // The configured class and condition fill gaps only, so this has to run after the readings that
  // may bring the customer's own values, or the defaults would take their place.
  if (preguntas_.TextoCampo(QStringLiteral("CLASEPR")).isEmpty()) {
    preguntas_.PoneCampo(QStringLiteral("CLASEPR"), Cfg("ClaseDePrecioDefault"));
  }
  if (preguntas_.TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")).isEmpty()) {
    preguntas_.PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), Cfg("CondicionVentaDefault"));
  }
  // For a supplier's account the user's deposit is written without looking at the field, so it
  // replaces whatever CargarDeposito had chosen if that ran before.
  if (cpte_.Comprobante.EsCuentaProveedor) {
    preguntas_.PoneCampo(QStringLiteral("IDDEPOSITO"), vb::Trim(ModGlobal::DepositoUsuario(ModGlobal::Estado().UsuarioActual)));
  }
}

void LecturasCabecera::UsarDomicilioFiscal(ado::Recordset& Record) {
  const EstadoInicio& inicio = cpte_.Inicio;
  const QString alternativo = T(Record, "Calle_FIs") + QStringLiteral(" ") + T(Record, "Numero_FIS") + QStringLiteral(" - ") +
                              T(Record, "localidad_fis");
  const QString original =
      T(Record, "Calle") + QStringLiteral(" ") + T(Record, "Numero") + QStringLiteral(" - ") + T(Record, "Localidad");
  // No question is asked without an alternative street, while an order is being modified or when
  // vouchers are generated automatically. The header then keeps the address it has.
  if (T(Record, "Calle_FIs").isEmpty() || inicio.EsModificacionPedidos || ModGlobal::Estado().pAUTOCptes) return;
  const QString cambiar = vb::Trim(Cfg("CambiarDatosClienteRM"));
  const QString base = preguntas_.TipoComprobante();
  bool pregunta = false;
  // With the setting empty or NO, the question is kept for orders, and not while a quote is being
  // modified. Any other value, not just SI, opens it to the seven types listed below.
  if (cambiar.isEmpty() || Igual(cambiar, "NO")) {
    pregunta = base == QLatin1String("NP") && !inicio.EsModificacionPresupuestos;
  } else {
    pregunta = QStringList{QStringLiteral("NP"), QStringLiteral("PR"), QStringLiteral("FC"), QStringLiteral("FP"),
                           QStringLiteral("RM"), QStringLiteral("NC"), QStringLiteral("ND")}
                   .contains(base);
  }
  if (!pregunta) return;
  const QString texto = QStringLiteral("El cliente seleccionado tiene informado mas de un domicilio.\r\n- Original: ") + original +
                        QStringLiteral("\r\n- Alternativo: ") + alternativo +
                        QStringLiteral("\r\nPresione SI para usar el domicilio alternativo, o NO para usar el original.");
  if (preguntas_.Pregunta(texto, ui::vbInformation | ui::vbYesNo, QStringLiteral("Aviso")) != ui::vbYes) return;
  // The address is replaced as a whole, blanks included: an alternative address with no telephone
  // clears the one in the header, so that the two addresses are never mixed.
  preguntas_.PoneCampo(QStringLiteral("DOMICILIO"), T(Record, "Calle_FIs") + QStringLiteral(" ") + T(Record, "Numero_FIS"));
  preguntas_.PoneCampo(QStringLiteral("CODIGOPOSTAL"), T(Record, "cpostal_fis"));
  preguntas_.PoneCampo(QStringLiteral("LOCALIDAD"), T(Record, "localidad_fis"));
  preguntas_.PoneCampo(QStringLiteral("IDPROVINCIA"), T(Record, "provincia_fis"));
  preguntas_.PoneCampo(QStringLiteral("TELEFONO"), T(Record, "telefono_fis"));
}

void LecturasCabecera::ConfirmaCondicionVenta() {
  EstadoComprobante& comprobante = cpte_.Comprobante;
  if (!comprobante.EsModoTrabajoTPV) return;
  const QString base = preguntas_.TipoComprobante();
  const QString cuenta = vb::Trim(preguntas_.TextoCampo(QStringLiteral("CUENTA")));
  // The condition is asked for invoices of an identified customer. An empty account or the
  // configured final consumer leaves without a question and without touching VentaContado.
  if (!(base == QLatin1String("FC") || base == QLatin1String("FP") || base == QLatin1String("TKFC")) || cuenta.isEmpty() ||
      Igual(cuenta, vb::Trim(Cfg("CuentaConsunmidorFinal")))) {
    return;
  }
  const QString contado = QStringLiteral("C O N T A D O ");
  const QString corriente = QStringLiteral("C U E N T A   C O R R I E N T E ");
  const QString respuesta =
      preguntas_.EligeOpcion(QStringLiteral("CONDICION DE VENTA"), {contado, corriente, QStringLiteral("Cancelar")});
  if (Igual(respuesta, contado)) {
    // A cash sale is told by this flag alone; the condition code in the header is not changed.
    // Cancelling changes neither.
    comprobante.VentaContado = true;
  } else if (Igual(respuesta, corriente)) {
    data::DB_Dll& db = maestros::Principal();
    ado::Recordset rs;
    // Takes the shortest condition that gives any days: among 0, 30 and 60 days it picks the one
    // of 30. If none has days the header keeps its condition, yet the sale is still marked as not
    // cash.
    maestros::Abrir(db, QStringLiteral("select top 1 IDCOND_CPRA_VTA from V_TA_Cpra_Vta where cantidaddias > 0  order by cantidaddias asc "), rs);
    if (maestros::HayFila(rs)) {
      preguntas_.PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), maestros::Campo(rs, QStringLiteral("IDCOND_CPRA_VTA")));
    }
    db.CierraRecordset(rs);
    comprobante.VentaContado = false;
  }
}

// These are the three fields from which AplicacionValida builds the applied voucher's key. The
// origin type is left as shown.
void LecturasCabecera::BlanqueaAP() {
  for (const char* c : {"AP_SUCURSAL", "AP_NUMERO", "AP_LETRA"}) preguntas_.PoneCampo(QString::fromLatin1(c), QString());
}

bool LecturasCabecera::AplicacionValida() {
  const QString origen = vb::Trim(preguntas_.TipoOrigenMostrado());
  // Just these four origin types are tied to the customer. Any other type, or an empty key, has no
  // account to compare and is accepted.
  if (!QStringList{QStringLiteral("OT"), QStringLiteral("RM"), QStringLiteral("NP"), QStringLiteral("PR")}.contains(origen, Qt::CaseInsensitive)) {
    return true;
  }
  const ClaveComprobante aplicado(preguntas_.TextoCampo(QStringLiteral("AP_SUCURSAL")), preguntas_.TextoCampo(QStringLiteral("AP_NUMERO")),
                                  preguntas_.TextoCampo(QStringLiteral("AP_LETRA")));
  if (aplicado.Vacia()) return true;
  const QString id = aplicado.Texto();
  data::DB_Dll& db = maestros::Principal();
  const QString cuentaAplicada = vb::Trim(vb::CStr(db.DatosTabla(QStringLiteral("V_MV_CPTE"), id, QStringLiteral("cuenta"),
                                                                QStringLiteral("idcomprobante"), vb::Variant(8),
                                                                QStringLiteral("tc = ") + db.SQLValue(origen))));
  const QString cuenta = vb::Trim(preguntas_.TextoCampo(QStringLiteral("CUENTA")));
  // A voucher made out to the final consumer may be applied to any customer, since it names nobody
  // in particular. Otherwise both accounts have to be the same.
  if (!Igual(cuentaAplicada, vb::Trim(Cfg("CuentaConsunmidorFinal"))) && !Igual(cuenta, cuentaAplicada)) {
    preguntas_.Pregunta(QStringLiteral("EL COMPROBANTE APLICADO ") + origen + QStringLiteral(" ") + id +
                            QStringLiteral(" NO PERTENECE A LA CUENTA ") + cuenta +
                            QStringLiteral("\r\nNO SE PUEDE CAMBIAR LA CUENTA\r\n-Para cambiar la cuenta cancele la "
                                           "carga y vuelva a comenzar."),
                        ui::vbInformation, QStringLiteral("Atencion"));
    // The refused account is put back to the applied voucher's, and CuentaValidada follows it so
    // that the field and the last validated account agree. ErrorValidacion is set here but never
    // cleared by a successful check.
    preguntas_.PoneCampo(QStringLiteral("CUENTA"), cuentaAplicada);
    cpte_.Comprobante.CuentaValidada = cuentaAplicada;
    cpte_.Comprobante.ErrorValidacion = true;
    return false;
  }
  return true;
}

// ---- what the header shows of the account and of the point of sale

QString LecturasCabecera::ColorClasificacion(const QString& Cuenta) {
  QString color;
  // An empty result means no colour to apply: no account, the setting not at SI, no additional
  // data for the account, or a classification without a row of its own.
  if (Cuenta.isEmpty() || !Igual(vb::Trim(Cfg("PintaPorClasificacion")), "SI")) return color;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db, QStringLiteral("SELECT clasificacion FROM ma_cuentasadic with(nolock) WHERE codigo = ") + db.SQLValue(Cuenta),
                  rs);
  if (maestros::HayFila(rs)) {
    // The classification goes through CodigoSQL before it is compared with the code of
    // ta_clasificaciones; the account's record stays open until the inner one has been closed.
    const QString clase = util::CodigoSQL(T(rs, "clasificacion"), 4);
    ado::Recordset c;
    maestros::Abrir(db, QStringLiteral("SELECT Color FROM ta_clasificaciones with(nolock) WHERE codigo = ") + db.SQLValue(clase), c);
    if (maestros::HayFila(c)) color = maestros::Campo(c, QStringLiteral("Color"));
    db.CierraRecordset(c);
  }
  db.CierraRecordset(rs);
  return color;
}

std::optional<QString> LecturasCabecera::UnidadDelPuntoDeVenta(const QString& tc, const QString& letra,
                                                              const QString& PuntoVenta) {
  // The letter names the column of the books it is read from: anything else finds no book.
  const QString l = vb::Trim(letra).toUpper();
  // The letter becomes part of a column name, which SQLValue cannot quote as it does a value, so
  // just one letter of this list goes on: "b" reads B_SUC_DEFAULT, while "AB" or an empty letter
  // returns nothing.
  if (l.size() != 1 || !QStringLiteral("ABCEMRX").contains(l.at(0))) return std::nullopt;
  data::DB_Dll& db = maestros::Principal();
  ado::Recordset rs;
  maestros::Abrir(db,
                  QStringLiteral("SELECT Unegocio FROM V_TA_CPTE WHERE CODIGO=") + db.SQLValue(tc) + QStringLiteral(" AND ") + l +
                      QStringLiteral("_SUC_DEFAULT=") + db.SQLValue(PuntoVenta),
                  rs);
  if (!maestros::HayFila(rs)) {
    db.CierraRecordset(rs);
    return std::nullopt;
  }
  // The unit is copied out before the record is closed, because the same record is opened again
  // for the description.
  const QString unidad = T(rs, "Unegocio");
  db.CierraRecordset(rs);
  maestros::Abrir(db,
                  QStringLiteral("SELECT Descripcion FROM V_TA_UNIDADNEGOCIO with(nolock) WHERE LTRIM(RTRIM(Codigo)) = ") +
                      db.SQLValue(unidad),
                  rs);
  // An empty text and no value are different answers: no value means that no book matches the
  // point of sale, an empty text that the book exists but its unit has no row.
  const QString descripcion = maestros::HayFila(rs) ? maestros::Campo(rs, QStringLiteral("Descripcion")) : QString();
  db.CierraRecordset(rs);
  return descripcion;
}

// ---- the credit limit

bool LecturasCabecera::CreditoExcedido(const QString& Cuenta) {
  EstadoComprobante& Comprobante = cpte_.Comprobante;
  const EstadoInicio& Inicio = cpte_.Inicio;
  // Once the credit is blocked, later calls answer true at once, without asking or showing the
  // message again. True is returned for a blocked credit only; an excess that can be authorised by
  // password returns false and leaves its reason in MotivosAutorizacion.
  if (Comprobante.CreditoBloqueado) return true;
  if (Inicio.EsModificacionRemitos || Inicio.EsModificacionFacturas) return false;
  QString codigo = Cuenta;
  ado::Recordset rs;
  if (!ModGlobal::ExisteCliPro(QStringLiteral("vt_clientes"), codigo, &rs, true, 0)) return false;
  // The voucher as last totalled and what the totals dialog collected of it, in the local
  // currency as the balance is: a voucher kept in another currency at its rate.
  const clsTotales* totales = preguntas_.Totales();
  // Both a currency above 1 and a positive rate are needed to convert: a total of 100 at a rate of
  // 50 counts as 5000. Without a rate the amount is taken as it stands, rather than multiplied by
  // zero.
  const bool otraMoneda = util::TextoANumero(Comprobante.MonedaCpte) > 1 && Comprobante.CotizacionCpte > vb::Currency();
  const auto enPesos = [&](vb::Currency importe) {
    return otraMoneda ? importe * Comprobante.CotizacionCpte : importe;
  };
  const vb::Currency total = enPesos(totales ? totales->mTotal : vb::Currency());
  const vb::Currency cobrado = enPesos(totales ? totales->mTotalCobrado : vb::Currency());
  const bool pideClave = ModGlobal::Estado().PideClaveLimiteCredito;
  const auto texto = [](vb::Currency c) { return vb::CStr(vb::Variant(c)); };
  const auto muestra = [this](vb::Currency c) { preguntas_.MuestraSaldo(vb::CStr(ModGlobal::FmtMoneda(vb::CStr(vb::Variant(c))))); };
  Comprobante.SaldoCliente = vb::Currency();
  Comprobante.LimiteCredito = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("LIMITE_CREDITO")));
  // A limit of zero or less means that the customer has none. The balance is still read and shown,
  // but nothing is compared until the seller's own limit.
  if (Comprobante.LimiteCredito <= vb::Currency()) {
    Comprobante.SaldoCliente = ModGlobal::SaldoCuenta(codigo);
    muestra(Comprobante.SaldoCliente);
  } else {
    // SaldoObtenido keeps the balance between calls, so accounts and cheques are read once and
    // later calls just convert the text back. It carries no account code, so it stands for the
    // current customer until the marker is put back.
    if (Igual(Comprobante.SaldoObtenido, "No Obtenido")) {
      Comprobante.SaldoCliente = ModGlobal::SaldoCuenta(codigo);
      // Shown before the pending cheques are added, so the balance on the window can be lower than
      // the one compared with the limit.
      muestra(Comprobante.SaldoCliente);
      if (!Comprobante.LimiteSinCheques) {
        if (const auto cheques = cabecera::ChequesPendientes(codigo, preguntas_.TextoCampo(QStringLiteral("fecha")))) {
          Comprobante.SaldoCliente = Comprobante.SaldoCliente + *cheques;
        }
      }
      Comprobante.SaldoObtenido = texto(Comprobante.SaldoCliente);
    } else {
      Comprobante.SaldoCliente = util::TextoAImporte(Comprobante.SaldoObtenido);
    }
    // What the customer would owe after this voucher. A balance of 700, a total of 400 and 100
    // collected give 1000, which a limit of 1000 still admits; the excess starts above it.
    const vb::Currency exposicion = Comprobante.SaldoCliente + total - cobrado;
    if (exposicion > Comprobante.LimiteCredito) {
      const auto mensaje = [&](const QString& comprobante) {
        return QStringLiteral("Credito Excedido, Limite establecido: ") + texto(Comprobante.LimiteCredito) +
               QStringLiteral("\r Saldo Actual (Incluido Valores pendientes): ") + texto(Comprobante.SaldoCliente) +
               QStringLiteral("\r") + comprobante + texto(total) + QStringLiteral("\rCobranza Actual:") + texto(cobrado);
      };
      // With the password option the excess is noted as reason 02 and the check goes on to the
      // seller's limit. The message is held back while lines are recalculated, or it would come up
      // again with each pass.
      if (pideClave) {
        Comprobante.MotivosAutorizacion = QStringLiteral("02");
        if (!Comprobante.RecalculandoLineas) {
          ui::Operador::Actual().MsgBox(mensaje(QStringLiteral("Comprobante Actual:")), ui::vbInformation, QStringLiteral("ATENCION!!!"));
        }
      } else {
        ui::Operador::Actual().MsgBox(mensaje(QStringLiteral("Comprobante Actual  :")), ui::vbInformation, QStringLiteral("ATENCION!!!"));
        Comprobante.CreditoBloqueado = true;
        return true;
      }
    }
  }
  const QString vendedor = vb::Trim(preguntas_.TextoCampo(QStringLiteral("IdVendedor")));
  if (vendedor.isEmpty()) return false;
  vb::Currency limite;
  // The record found for the customer also holds the limits by seller. There is no early exit, so
  // if the seller stands in two slots the later one counts.
  for (int n = 1; n <= 5; ++n) {
    if (Igual(vb::Trim(maestros::Campo(rs, QStringLiteral("idvendedor%1").arg(n))), vendedor)) {
      limite = util::TextoAImporte(maestros::Campo(rs, QStringLiteral("Limite_Credito%1").arg(n)));
    }
  }
  if (limite <= vb::Currency()) return false;
  // From here the two fields hold the seller's balance and limit instead of the customer's.
  // SaldoObtenido is not touched, so the next call still starts from the customer's full balance.
  // Pending cheques are not added to this balance.
  Comprobante.SaldoCliente = ModGlobal::SaldoCuenta(codigo, util::CodigoSQL(vendedor, 4));
  Comprobante.LimiteCredito = limite;
  if (Comprobante.SaldoCliente + total - cobrado <= limite) return false;
  if (ModGlobal::Estado().HayCartelProceso()) ModGlobal::Estado().CartelProceso().CartelCerrar();
  const auto mensajeB = [&](const QString& saldo) {
    return QStringLiteral("Credito Excedido, Limite establecido: ") + texto(limite) + QStringLiteral("\r") + saldo +
           texto(Comprobante.SaldoCliente) + QStringLiteral(" (para el vendedor: ") + vendedor + QStringLiteral(") ") +
           QStringLiteral("\rComprobante Actual:") + texto(total) + QStringLiteral("\rCobranza Actual:") + texto(cobrado);
  };
  // As with the customer's limit, the password option leaves a reason and lets the voucher go on,
  // while without it the credit is blocked for the calls that follow.
  if (pideClave) {
    Comprobante.MotivosAutorizacion = QStringLiteral("02");
    if (!Comprobante.RecalculandoLineas) {
      ui::Operador::Actual().MsgBox(mensajeB(QStringLiteral(" Saldo Actual : ")), ui::vbInformation, QStringLiteral("ATENCION!!!"));
    }
    return false;
  }
  ui::Operador::Actual().MsgBox(mensajeB(QStringLiteral(" Saldo Actual: ")), ui::vbInformation, QStringLiteral("ATENCION!!!"));
  Comprobante.CreditoBloqueado = true;
  return true;
}

// ---- the seller, the price class and the list

bool LecturasCabecera::PermisoModificaLista(const QString& Usuario) {
  // Outside the scope of a user row the question goes to the header's common function; within it,
  // the right is read from the row that LeeFilaUsuario gives.
  if (!data::AmbitoFilaUsuario::Activo()) return cabecera::PermisoModificaLista(Usuario);
  QString t;
  try {
    data::DB_Dll& db = maestros::Principal();
    const data::SinMensajesDb silencio(db);
    t = vb::Trim(util::TextoCampo(data::LeeFilaUsuario(db, Usuario).Campo(QStringLiteral("ModificaListaPrecios"))));
  } catch (const std::exception&) {
    // A row that cannot be read grants no right, as a missing one.
    return false;
  }
  if (t.isEmpty()) return false;
  bool ok = false;
  const double n = t.toDouble(&ok);
  // The right may come as a number or as a word: "1" and "-1" grant it and "0" does not, and a
  // text that is no number has to be True or Verdadero. An empty value was already refused above.
  return ok ? n != 0 : Igual(t, QStringLiteral("True")) || Igual(t, QStringLiteral("Verdadero"));
}

bool LecturasCabecera::CondicionVendedorValido() {
  if (!Igual(vb::Trim(Cfg("DiasSegunCV")), "SI")) return true;
  const QString vendedor = vb::Trim(preguntas_.TextoCampo(QStringLiteral("IdVendedor")));
  const QString condicion = vb::Trim(preguntas_.TextoCampo(QStringLiteral("IDCOND_CPRA_VTA")));
  // The days are compared only with both a seller and a condition typed; with either missing there
  // is nothing to check and the header is accepted.
  if (vendedor.isEmpty() || condicion.isEmpty()) return true;
  data::DB_Dll& db = maestros::Principal();
  const QString v4 = db.SQLValue(util::CodigoSQL(vendedor, 4));
  ado::Recordset rs;
  // The row comes back only if the seller is in one of the customer's six slots, the main one or
  // the numbered ones. A seller who is in none has no limit of days here and is accepted.
  maestros::Abrir(db,
                  QStringLiteral("SELECT * FROM ma_cuentasadic with(nolock) WHERE codigo = ") +
                      db.SQLValue(vb::Trim(preguntas_.TextoCampo(QStringLiteral("CUENTA")))) + QStringLiteral(" AND (idvendedor = ") +
                      v4 + QStringLiteral(" OR idvendedor1 = ") + v4 + QStringLiteral(" OR idvendedor2 = ") + v4 +
                      QStringLiteral(" OR idvendedor3 = ") + v4 + QStringLiteral(" OR idvendedor4 = ") + v4 +
                      QStringLiteral(" OR idvendedor5 = ") + v4 + QStringLiteral(")"),
                  rs);
  if (!maestros::HayFila(rs)) return true;
  const auto dias = [&](const QString& codigo) {
    return static_cast<int>(util::TextoANumero(vb::CStr(db.DatosTabla(QStringLiteral("V_TA_Cpra_Vta"), vb::Trim(codigo),
                                                                       QStringLiteral("CantidadDias"),
                                                                       QStringLiteral("LTRIM(RTRIM(IDCond_Cpra_Vta))")))));
  };
  const int tipeados = dias(util::CodigoSQL(condicion, 4));
  QString permitida;
  bool hallada = false;
  // The main slot goes first and its condition is the customer's general one. The numbered slots
  // are searched only if it belongs to another seller, and the first match ends the search.
  if (Igual(vb::Trim(maestros::Campo(rs, QStringLiteral("idvendedor"))), vendedor)) {
    permitida = maestros::Campo(rs, QStringLiteral("idcond_cpra_vta"));
    hallada = true;
  }
  for (int n = 1; n <= 5 && !hallada; ++n) {
    if (Igual(vb::Trim(maestros::Campo(rs, QStringLiteral("idvendedor%1").arg(n))), vendedor)) {
      permitida = maestros::Campo(rs, QStringLiteral("idcond_cpra_vta_vdor%1").arg(n));
      hallada = true;
    }
  }
  db.CierraRecordset(rs);
  // A slot without a condition allows 0 days, so that seller can use just conditions with no days.
  const int permitidos = vb::Trim(permitida).isEmpty() ? 0 : dias(permitida);
  // The same number of days is accepted: with 30 allowed, a condition of 30 passes and one of 60
  // is refused. Refusal shows the notice and returns false without setting ErrorValidacion, so the
  // caller has to act on the result.
  if (permitidos < tipeados) {
    preguntas_.Pregunta(QStringLiteral("La cantidad de dias informados en la condicion de venta, no pueden superar los ") +
                            QString::number(permitidos) + QStringLiteral(" dias, segun ficha del cliente"),
                        ui::vbInformation, QStringLiteral("Aviso al operador"));
    return false;
  }
  return true;
}

void LecturasCabecera::ValidaClase(const QString& Clase, QString& Mensaje) {
  const double v = util::TextoANumero(vb::Trim(Clase));
  // Both ends are valid, 0 being the cost. The message is returned to the caller instead of being
  // shown here, and it is left as it came when the class is in range.
  if (v < 0 || v > 8) {
    cpte_.Comprobante.ErrorValidacion = true;
    Mensaje = QStringLiteral("La Clase de Precio Informada es Incorrecta Debe ser de 1 a 8 o 0 para el costo");
  }
  const QString base = preguntas_.TipoComprobante();
  // An invoice made from a delivery note already has its lines, so a class typed afterwards has to
  // reach them: the detail is totalled again with that class and the list in the header.
  if ((base == QLatin1String("FC") || base == QLatin1String("FP") || base == QLatin1String("TKFC")) &&
      vb::Trim(preguntas_.TipoOrigenMostrado()) == QLatin1String("RM")) {
    cabecera::ServiciosCabecera::Actual().TotalizarDetalleArticulos(
        false, static_cast<int>(v), util::CodigoSQL(preguntas_.TextoCampo(QStringLiteral("IdLista")), 4));
  }
}

bool LecturasCabecera::ValidaLista(QString& Mensaje, ado::Recordset& Lista) {
  // The server's date decides, not the workstation's, so a wrong local clock does not open or
  // close a list.
  const QDate hoy = ModGlobal::FechaServidor().date();
  const QString textoHoy = hoy.toString(QStringLiteral("dd/MM/yyyy"));
  const auto fecha = [&](const char* columna, QDate& d) {
    const vb::Variant v = Lista.Fields(QString::fromLatin1(columna)).Value();
    // A missing bound takes today's date, so it can never be the one that refuses the list: with
    // no end date, a list that began yesterday is valid. The message then shows today for that
    // bound.
    if (v.IsNull() || vb::Trim(vb::CStr(v)).isEmpty()) {
      d = hoy;
      return textoHoy;
    }
    d = vb::Variant(vb::CDate(v)).ToDateTime().date();
    return d.toString(QStringLiteral("dd/MM/yyyy"));
  };
  QDate desde, hasta;
  const QString textoDesde = fecha("VIGENCIADESDE", desde);
  const QString textoHasta = fecha("VIGENCIAHASTA", hasta);
  // Both ends are included, and as the time of day is dropped, a list that ends today is valid
  // until midnight. The record has to stand on the list's row when this is called.
  if (hoy < desde || hoy > hasta) {
    Mensaje = QStringLiteral("La lista de precios ingresada no esta bajo los periodos de vigencia.\r\nVigencia Desde: ") + textoDesde +
              QStringLiteral("\r\n VigenciaHasta: ") + textoHasta;
    cpte_.Comprobante.ErrorValidacion = true;
    return false;
  }
  return true;
}

void LecturasCabecera::validaDescVendedor(ado::Recordset& Vendedor) {
  EstadoCabecera& cabecera = cpte_.Cabecera;
  const vb::Variant dto = Vendedor.Fields(QStringLiteral("dto_maximo")).Value();
  const vb::Currency maxDto = util::TextoAImporte(vb::Trim(Cfg("MaxDto")));
  // A null maximum means that the seller sets none, and the limits already in the header stay. The
  // limit of the sale condition has to be loaded before this call, because the seller's is
  // compared with it.
  if (!dto.IsNull()) {
    cabecera.DescuentoMaximoVendedor = vb::CCur(dto);
    // The seller can lower the limit but not raise it: a condition of 20 with a seller of 10
    // leaves 10 for both voucher kinds, while a condition of 10 with a seller of 20 changes
    // nothing.
    if (cabecera.DescuentoMaximoVendedor > vb::Currency() && cabecera.DescuentoMaximoVendedor < cabecera.DescuentoMaximoCondicion) {
      cabecera.DescuentoMaximo = cabecera.DescuentoMaximoVendedor;
      cabecera.DescuentoMaximoProforma = cabecera.DescuentoMaximoVendedor;
    }
    // With neither the condition nor the seller setting a limit, the general one from the
    // configuration takes over.
    if (cabecera.DescuentoMaximoCondicion == vb::Currency() && cabecera.DescuentoMaximoVendedor == vb::Currency()) {
      cabecera.DescuentoMaximo = maxDto;
    }
  }
  if (cpte_.Comprobante.RecalculandoLineas) {
    // While lines are recalculated the configured maximum is also a ceiling: a limit of 25 with
    // MaxDto at 15 comes down to 15. A setting of zero or less puts no ceiling.
    if (cabecera.DescuentoMaximo > maxDto && maxDto > vb::Currency()) cabecera.DescuentoMaximo = maxDto;
    const vb::Currency p = util::TextoAImporte(vb::Trim(Cfg("MaxDtoProforma")));
    // The proforma has its own ceiling, applied only when the voucher is an FP and, like the
    // general one, ignored when it is not positive.
    if (preguntas_.TipoComprobante() == QLatin1String("FP") && cabecera.DescuentoMaximoProforma > p && p > vb::Currency()) {
      cabecera.DescuentoMaximoProforma = p;
    }
  }
}

}  // namespace voucher
