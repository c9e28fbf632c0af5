// The payment cells of CampoValida: the medium and the amount of a row, its cheque cells, and the
// card instalment plan the medium cell asks for.
#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include "common/sql/Registros.h"
#include "data/Pasos.h"
#include "lookup/maestros/Periodos.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/Preload.h"
#include "voucher/engine/ast.h"
#include "voucher/payment/VentanasMediosPago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_PagosComun.h"

namespace voucher {

using namespace pagos;

namespace {

const QString kCR = QStringLiteral("\r");

// The flag may come as text in Spanish, in English or as a number. Blank text is not false, a
// difference the card branches below depend on.
bool EsFalso(const QString& texto) {
  const QString t = texto.trimmed();
  return vb::IgualSinEspacios(t, QStringLiteral("Falso")) || vb::IgualSinEspacios(t, QStringLiteral("False")) ||
         t == QLatin1String("0");
}

// Blank or all spaces gives 1; any other text comes back as it was, untrimmed.
QString UnoSiBlanco(const QString& texto) { return texto.trimmed().isEmpty() ? QStringLiteral("1") : texto; }

}  // namespace

// Validates one payment cell against the current row, choosing the rules by the field's name. Each
// check that fails reports through FallaValidacion and returns, so later checks can count on the
// earlier ones. A name not listed passes without a check, and Valor is a reference because the
// clearing cell can fill in its own default.
void FrmMvVentasTotales::CampoValidaPago(QLineEdit* Texto, const QString& Campo, QString& Valor) {
  ui::FlexGrid& g = *MSFlexGrid2;
  // The row is fixed once, so the reads and writes made through the lambdas stay on it even if a
  // window opened on the way moves the grid's current row.
  const int fila = g.Row();
  const auto celda = [&](int c) { return g.TextMatrix(fila, c); };
  const auto pon = [&](int c, const QString& t) { g.SetTextMatrix(fila, c, t); };
  const QString campo = Campo.trimmed().toUpper();

  if (campo == QLatin1String("MP_CUENTA")) {
    QString lista;
    QString codigos;
    // Fetched before the checks because the messages for an empty and for an unknown medium both
    // show the list. Empty codes mean that no payment accounts are set up, which gets its own
    // message.
    ast::ListaCuentasMediosPago(lista, codigos);
    if (Valor.isEmpty()) {
      FallaValidacion(QStringLiteral("Debe informar el Medio de Pago") + kCR + lista);
      return;
    }
    ado::Recordset rs;
    if (!ModGlobal::BuscaRegistro(QStringLiteral("MA_CUENTAS"), Valor, QStringLiteral("CodigoOpcional"), &rs)) {
      if (!codigos.trimmed().isEmpty()) {
        FallaValidacion(QStringLiteral("Tipo de Movimiento Incorrecto!!!") + kCR + kCR + QStringLiteral("Posibles Valores:") + kCR +
                        lista);
      } else {
        FallaValidacion(QStringLiteral("No se ha definido las cuentas a utilizar para medios de Pago"));
      }
      return;
    }
    // A copy is passed, so the check cannot alter the value being validated.
    QString habilitado = Valor;
    if (!ModGlobal::MedioPagoHabilitado(habilitado)) {
      FallaValidacion(QStringLiteral("No esta Autorizado para utilizar este Medio de Pago"));
      return;
    }
    const QString codigo = TextoDe(rs, QStringLiteral("Codigo"));
    const QString tipoVista = TextoDe(rs, QStringLiteral("TipoVista"));
    const QString medio = TextoDe(rs, QStringLiteral("MedioDePago"));
    const bool tarjeta = vb::IgualSinEspacios(medio, QStringLiteral("TJ"));
    // During the accept the medium is only checked: the row keeps its description, amount and
    // currency, and the instalments window does not open again. The one thing written is a 1 in
    // the card cells of a card row whose SocioNro is still blank.
    if (Aceptando) {
      if (tipoVista.isEmpty() && tarjeta && celda(MP::SocioNro).trimmed().isEmpty()) {
        for (int c : {int(MP::SocioNro), int(MP::CuponNro), int(MP::Autorizacion), int(MP::Observaciones)}) pon(c, QStringLiteral("1"));
      }
      return;
    }
    pon(MP::Descripcion, TextoDe(rs, QStringLiteral("Descripcion")));
    pon(MP::AuxMedioDePago, medio);
    // Must be settled before VerCuotas, which looks at it to decide whether the plan is also kept
    // as the credit request's.
    esSolicitudCredito = tarjeta && vb::IgualSinEspacios(codigo, ModGlobal::Cfg(QStringLiteral("CtaSolicitudCredito")));
    if (vb::IgualSinEspacios(tipoVista, QStringLiteral("BC"))) {
      pon(MP::CodBco, ast::BancoDeCuenta(vb::Variant(codigo)));
    } else if (tipoVista.isEmpty() && tarjeta && !rs.Fields(QStringLiteral("NoPideDatosTarjeta")).Value().IsNull()) {
      // Reached for a card account whose NoPideDatosTarjeta holds any value, true or false; a null
      // one skips the plan altogether.
      QString socio = celda(MP::SocioNro);
      QString cupon = celda(MP::CuponNro);
      QString autorizo = celda(MP::Autorizacion);
      // Each card row starts from no plan: an earlier row's plan must not carry over.
      CuotasTarjeta = 1;
      ImporteTarjeta = Money();
      Pagos.RecargoPlan = Money();
      QString cuenta = codigo;
      // A copy of the row's amount. VerCuotas may lower it to the voucher's total, and that must
      // not change the cell.
      Money saldo = Importe(celda(MP::Importe));
      // The results come back through the references. When there is no plan or it is cancelled
      // they keep the values set above: one instalment, no amount and no surcharge.
      VerCuotas(cuenta, CuotasTarjeta, ImporteTarjeta, Pagos.RecargoPlan, saldo, socio, cupon, autorizo);
      if (CuotasTarjeta == 0) CuotasTarjeta = 1;
      socio = UnoSiBlanco(socio);
      cupon = UnoSiBlanco(cupon);
      autorizo = UnoSiBlanco(autorizo);
      const QString noPide = TextoDe(rs, QStringLiteral("NoPideDatosTarjeta"));
      // With the flag at false the card data is not written yet, as the amount cell will ask the
      // user for it.
      if (!EsFalso(noPide)) {
        pon(MP::SocioNro, socio);
        pon(MP::CuponNro, cupon);
        pon(MP::Autorizacion, autorizo);
        pon(MP::Observaciones, QStringLiteral("1"));
      }
      if (Pagos.RecargoPlan > Money()) {
        // The leading @ marks a row whose plan is already chosen. A surcharge of 150 is stored as
        // @ and that amount, and the amount cell recognises the sign and does not ask for the card
        // data again. For that reason the card cells are written here whatever the flag says.
        pon(MP::Observaciones, QStringLiteral("@") + TextoPlano(Pagos.RecargoPlan));
        pon(MP::Cuotas, QString::number(CuotasTarjeta));
        pon(MP::Importe, TextoPlano(ImporteTarjeta));
        pon(MP::Autorizacion, autorizo);
        pon(MP::SocioNro, socio);
        pon(MP::CuponNro, cupon);
        TxtAux2->setText(Formateado(Importe(celda(MP::Importe))));
      } else {
        if (Importe(celda(MP::Importe)) == Money()) {
          // A row without an amount gets what is still to be paid: debits of 1000 with 400
          // collected give 600. An amount already typed is respected.
          pon(MP::Importe, TextoPlano(Importe(TxtTot_Debitos->text()) - Importe(TxtTot_Cobrado->text())));
        }
        TxtAux2->setText(Formateado(Importe(celda(MP::Importe))));
      }
    }
    // The rate starts at 1 for each medium chosen, so a rate left by a previous medium in the same
    // row does not remain.
    pon(MP::Cotizacion, QStringLiteral("1"));
    const vb::Variant moneda = rs.Fields(QStringLiteral("Moneda")).Value();
    pon(MP::Moneda, moneda.IsNull() ? QString() : util::TextoCampo(moneda));
    // Only a currency number above 1 asks for a rate; the rest stay at 1.
    if (!moneda.IsNull() && util::TextoANumero(util::TextoCampo(moneda)) > 1) {
      QString mon = util::TextoCampo(moneda);
      Money cotizacion = Money::FromUnits(1);
      QString cantidad;
      QString importe;
      // The currency, rate and amount are returned through the arguments and copied to the row
      // only when the window is confirmed.
      if (ModMediosDePago::PideCotizacion(mon, cotizacion, cantidad, importe,
                                          ModGlobal::FechaServidor().date().toString(QStringLiteral("dd/MM/yyyy")))) {
        pon(MP::Moneda, mon);
        pon(MP::Cotizacion, TextoPlano(cotizacion));
        pon(MP::Importe, importe);
        TxtAux2->setText(Formateado(Importe(importe)));
      }
    }
    return;
  }

  if (campo == QLatin1String("MP_IMPORTE")) {
    if (Valor.isEmpty()) {
      FallaValidacion(QStringLiteral("Debe informar el Importe"));
      return;
    }
    // In a sale the minus signs are taken out only for the numeric test, so -50 is tested as 50
    // while the cell receives -50. A purchase tests the text as typed.
    const QString probado = pEsProveedores ? Valor : QString(Valor).remove(QLatin1Char('-'));
    if (!util::EsNumero(probado)) {
      FallaValidacion(QStringLiteral("Campo Importe: Se requiere un valor numerico"));
      return;
    }
    // Written before the branches below, so the row already holds the amount when the terminal
    // charge starts or the card data is asked for.
    pon(MP::Importe, Valor);
    const QString cpte = celda(MP::Cpte).trimmed();
    // Both branches are closed during the accept, so validating the row again neither charges the
    // terminal a second time nor repeats the card questions.
    if (!Aceptando && ModGlobal::ObtieneConfigPoint(cpte)) {
      int cero = 0;
      if (!ProcesarPagoPointFila(cero)) {
        FallaValidacion(QStringLiteral("El pago con Mercado Pago Point no fue aprobado o fue cancelado."));
        return;
      }
    } else if (!Aceptando && EsTarjeta(cpte)) {
      ado::Recordset rs;
      QString codigo;
      QString descripcion;
      if (ModGlobal::BuscaRegistro(QStringLiteral("MA_CUENTAS"), cpte, QStringLiteral("CodigoOpcional"), &rs)) {
        codigo = TextoDe(rs, QStringLiteral("Codigo"));
        descripcion = TextoDe(rs, QStringLiteral("Descripcion"));
      }
      QString socio = celda(MP::SocioNro);
      QString cupon = celda(MP::CuponNro);
      QString cuotas = celda(MP::Cuotas);
      QString autorizo = celda(MP::Autorizacion);
      QString obs = celda(MP::Observaciones);
      const QString noPide = vb::CStr(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), cpte, QStringLiteral("NoPideDatosTarjeta"),
                                                      QStringLiteral("CodigoOpcional"), vb::Variant(8), QString(), true, false));
      const bool marca = obs.trimmed().startsWith(QLatin1Char('@'));
      // A flag explicitly at false asks for the card data, unless the row already carries a plan.
      // Blank is excluded here and falls to the branches that fill in a 1.
      if (EsFalso(noPide) && !noPide.trimmed().isEmpty()) {
        if (!marca) ModMediosDePago::PideDatosTarjetaCredito(codigo, descripcion, socio, cupon, cuotas, autorizo, obs);
      } else if (marca) {
        // Instalments and observations are left as they are because they hold the chosen plan;
        // only the blank card cells are completed.
        socio = UnoSiBlanco(socio);
        cupon = UnoSiBlanco(cupon);
        autorizo = UnoSiBlanco(autorizo);
      } else {
        socio = UnoSiBlanco(socio);
        cupon = UnoSiBlanco(cupon);
        autorizo = UnoSiBlanco(autorizo);
        obs = UnoSiBlanco(obs);
        // Without a plan and without asking, the row counts as a single payment, whatever number
        // of instalments it had before.
        cuotas = QStringLiteral("1");
      }
      pon(MP::SocioNro, socio.trimmed());
      pon(MP::CuponNro, cupon.trimmed());
      pon(MP::Cuotas, cuotas.trimmed());
      pon(MP::Autorizacion, autorizo.trimmed());
      pon(MP::Observaciones, obs.trimmed());
    }
    data::IgnoraErrores([&] { PintarImportes(); });  // a cell that does not convert stops only the colouring
    return;
  }

  if (campo == QLatin1String("MP_BANCO")) {
    if (!Valor.isEmpty()) {
      // The name lookup is also the test that the bank exists: a blank description is treated as
      // an unknown code.
      pon(MP::Banco, vb::CStr(Db().DatosTabla(QStringLiteral("V_TA_BANCOS"), Valor, QStringLiteral("DESCRIPCION"),
                                              QStringLiteral("IDBANCO"), vb::Variant(8), QString(), true, false)));
      if (celda(MP::Banco).trimmed().isEmpty()) {
        FallaValidacion(QStringLiteral("Codigo de Banco Inexistente!!1"));
        return;
      }
      if (pEsProveedores && EsBanco(celda(MP::Cpte))) {
        // For a purchase paid through a bank, knowing the bank is not enough; its account must
        // also be found in MA_CUENTAS.
        const QString cuenta = ast::CuentaDeBanco(Valor, false, false);
        if (!ModGlobal::BuscaRegistro(QStringLiteral("MA_CUENTAS"), cuenta, QStringLiteral("Codigo"))) {
          FallaValidacion(QStringLiteral("El Banco Informado no es correcto!!"));
        }
      }
    } else if (EsCheque(celda(MP::Cpte))) {
      // A missing bank is an error only for a cheque; other mediums may leave the cell empty.
      FallaValidacion(QStringLiteral("Codigo de Banco: Se requiere un valor"));
    }
    return;
  }

  if (campo == QLatin1String("MP_SERIE")) return;

  if (campo == QLatin1String("MP_COMPROBANTE")) {
    if (Valor.isEmpty()) {
      if (EsCheque(celda(MP::Cpte))) FallaValidacion(QStringLiteral("Numero Comprobante: Se requiere un valor"));
      return;
    }
    if (!util::EsNumero(Valor)) {
      FallaValidacion(QStringLiteral("Numero Comprobante: Se requiere un valor numerico"));
      return;
    }
    // A sale needs nothing beyond a numeric value; the checks against cheque books and cheques
    // held are for purchases.
    if (!pEsProveedores) return;
    ado::Recordset rs;
    if (!ModGlobal::BuscaRegistro(QStringLiteral("MA_CUENTAS"), celda(MP::Cpte).trimmed(), QStringLiteral("CodigoOpcional"), &rs)) {
      return;
    }
    const QString medio = TextoDe(rs, QStringLiteral("MedioDePago"));
    // Only the mediums CH and DB have a number to verify; the others accept it as typed.
    if (!vb::IgualSinEspacios(medio, QStringLiteral("CH")) && !vb::IgualSinEspacios(medio, QStringLiteral("DB"))) return;
    const QString banco = celda(MP::CodBco).trimmed();
    const QString serie = celda(MP::Serie).trimmed();
    // Series and number joined by a hyphen: series A with 123 gives A-123. This form serves the
    // searches for signed and held cheques, while the search for duplicates in the grid uses A123,
    // so the two must not be swapped.
    const QString cheque = serie + QLatin1Char('-') + Valor;
    if (vb::IgualSinEspacios(TextoDe(rs, QStringLiteral("TipoVista")), QStringLiteral("BC"))) {
      // A cheque on an own bank account passes three tests in turn: the number belongs to a cheque
      // book, it is not registered already, and it is not repeated in another row of this grid.
      if (!ast::ValidaNumeroChequera(banco, serie, util::TextoANumero(Valor), true)) {
        FallaValidacion(QStringLiteral("El Numero informado no es valido, verifique el control de Chequeras"));
        return;
      }
      if (ast::ChequeFirmado(ast::CuentaDeBanco(banco, true, false), cheque)) {
        FallaValidacion(QStringLiteral("El Numero de Cheque ya se encuentra registrado"));
        return;
      }
      std::int16_t enFila = 0;
      // The row number comes back through enFila and is shown in the message.
      if (PagoCpteMPDuplicado(banco, serie + Valor, enFila)) {
        FallaValidacion(QStringLiteral("El Cheque Informado Ya fue Cargado en la Fila ") + QString::number(enFila));
      }
      return;
    }
    ado::Recordset cartera;
    // For the other account types the cheque must already be held; once found, it is handed to
    // AgregaCheque with its bank.
    if (ast::ChequeEnCartera(banco, cheque, cartera, Money())) {
      AgregaCheque(banco, cheque);
    } else {
      FallaValidacion(QStringLiteral("El Cheque Informado es Inexistente!!"));
    }
    return;
  }

  if (campo == QLatin1String("MP_VENCIMIENTO")) {
    if (Valor.isEmpty()) {
      if (EsCheque(celda(MP::Cpte))) FallaValidacion(QStringLiteral("Campo Vencimiento: Se requiere una Fecha"));
      return;
    }
    if (!vb::IsDate(vb::Variant(Valor))) {
      FallaValidacion(QStringLiteral("Campo Vencimiento: Se requiere una Fecha"));
      return;
    }
    // The comparison is skipped when the voucher's date is blank or not a date. It is strict, so a
    // voucher of 10/05 accepts a due date of 10/05 and refuses 09/05.
    if (!pFechaCpte.trimmed().isEmpty() && vb::IsDate(vb::Variant(pFechaCpte)) &&
        vb::CDate(vb::Variant(pFechaCpte)).serial > vb::CDate(vb::Variant(Valor)).serial) {
      FallaValidacion(QStringLiteral("Campo Vencimiento: La fecha no puede ser menor a la fecha del Comprobante (") + pFechaCpte +
                      QStringLiteral(")"));
    }
    return;
  }

  if (campo == QLatin1String("MP_CLEARING")) {
    if (Valor.isEmpty()) {
      // An empty clearing gets 48 only when the row has a bank. The default goes to Valor and, if
      // there is a box, to its text, so that both agree; without a bank the cell may stay empty.
      if (!celda(MP::CodBco).trimmed().isEmpty()) {
        Valor = QStringLiteral("48");
        if (Texto) Texto->setText(Valor);
      }
      return;
    }
    if (!util::EsNumero(Valor)) {
      FallaValidacion(QStringLiteral("Campo Clearing: Se requiere un valor numerico"));
      return;
    }
    const double horas = util::TextoANumero(Valor);
    // Only whole days from one to seven, in hours, are accepted: 72 passes, 36 and 192 do not.
    for (int permitido : {24, 48, 72, 96, 120, 144, 168}) {
      if (horas == permitido) return;
    }
    FallaValidacion(QStringLiteral("Campo Clearing: Valor incorrecto"));
  }
}

// Offers the instalment plan of a card account and returns the choice through its references. The
// steps run in order and one that returns false ends the run, so an account without surcharges
// never gets as far as opening the window. The references for the plan and the card data change
// only if the user accepts.
void FrmMvVentasTotales::VerCuotas(QString& pCuenta, std::int16_t& Cuotas, Money& ImporteTJT, Money& ImporteRecargoTJT,
                                   Money& SaldoPagar, QString& lSocio, QString& lCupon, QString& lAutorizo) {
  bool conRecargo = false;
  Money faltante;
  // Declared outside the steps because several of them share the window and it has to be released
  // after the last one.
  std::shared_ptr<payment::VentanaCuotas> v;
  // Passes the amount through its text with the configured decimals and back, so the window works
  // with the figures as displayed. With two decimals, 33.3333 becomes 33.33.
  const auto redondea = [](const Money& m) { return Importe(Formateado(m)); };
  ModGlobal::CorrerRutina(
      QStringLiteral("VerCuotas"),
      {
          [&] {
            ado::Recordset rs;
            QString sql = QStringLiteral("SELECT * FROM TA_MONEDAS_BILLETE WHERE CUENTA = ") + Db().SQLValue(vb::Variant(pCuenta)) +
                          QStringLiteral(" ORDER BY DENOMINACION ");
            Db().AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1, true);
            while (rs.State() != ado::adStateClosed && !rs.Eof()) {
              // One row with a surcharge is enough to offer the plan, so the search stops there;
              // the recordset is closed below in both cases.
              if (util::TextoAImporte(rs.Fields(QStringLiteral("Recargo")).Value()) > Money()) {
                conRecargo = true;
                break;
              }
              rs.MoveNext();
            }
            Db().CierraRecordset(rs);
            return conRecargo;
          },
          [&] {
            // The shortfall is taken from the label's text, so changing its wording affects this
            // step. "Faltante: 250" gives 250; a caption with another word before the colon, or
            // with no colon, leaves it at zero.
            const QString caption = lblVuelto->text();
            const int dos = caption.indexOf(QLatin1Char(':'));
            if (dos >= 0 && vb::IgualSinEspacios(caption.left(dos), QStringLiteral("Faltante")))
              faltante = Importe(caption.mid(dos + 1));
            return true;
          },
          [&] {
            // No more than the voucher's total can go on the plan: a row of 1500 on a total of
            // 1200 is lowered to 1200.
            if (SaldoPagar > pTotal) SaldoPagar = pTotal;
            return true;
          },
          [&] {
            // Without the instalments window the plan counts as cancelled.
            v = ui::CreaFormularioPorNombre<payment::VentanaCuotas>(payment::kClaseFrmCuotas);
            return v != nullptr;
          },
          [&] {
            v->pCuenta = pCuenta;
            // The shortfall is the first proposal; the next step replaces it when the row has an
            // amount of its own.
            v->pTotalTjt = redondea(faltante);
            QLineEdit* ib = Campo(QStringLiteral("PercepIb"));
            QLineEdit* iva = Campo(QStringLiteral("PercepIVA"));
            // A perception box that is not found counts as zero.
            v->pTotalPer = redondea((ib ? Importe(ib->text()) : Money()) + (iva ? Importe(iva->text()) : Money()));
            return true;
          },
          [&] {
            if (SaldoPagar != Money()) v->pTotalTjt = redondea(SaldoPagar);
            return true;
          },
          [&] {
            // The card data already in the row is offered in the window, so the user does not type
            // it again.
            v->TxtFields[payment::VentanaCuotas::SOCIO] = lSocio;
            v->TxtFields[payment::VentanaCuotas::CUPONNRO] = lCupon;
            v->TxtFields[payment::VentanaCuotas::AUTORIZACION] = lAutorizo;
            return true;
          },
          [&] {
            // Shown as modal: the next step reads the user's answer and depends on the window
            // having been closed by then.
            v->Show(1);
            return true;
          },
          [&] {
            // Leaving without accepting is not an error; the caller's values simply stay as they
            // came in.
            if (!v->pAceptar) return true;
            ImporteRecargoTJT = redondea(v->pRecargoTjt);
            ImporteTJT = redondea(Importe(v->TxtFields[payment::VentanaCuotas::IMPORTE]));
            Cuotas = static_cast<std::int16_t>(util::TextoAEntero(v->TxtFields[payment::VentanaCuotas::CUOTAS]));
            lSocio = v->TxtFields[payment::VentanaCuotas::SOCIO];
            lCupon = v->TxtFields[payment::VentanaCuotas::CUPONNRO];
            lAutorizo = v->TxtFields[payment::VentanaCuotas::AUTORIZACION];
            if (esSolicitudCredito) {
              // A credit request also keeps its instalments and amount in the window's own fields,
              // apart from the values returned to the row.
              scCuotas = Cuotas;
              scImporte = ImporteTJT;
            }
            return true;
          },
      });
  if (v) data::IgnoraErrores([&] { v->Unload(); });  // released accepted or not
}

}  // namespace voucher
