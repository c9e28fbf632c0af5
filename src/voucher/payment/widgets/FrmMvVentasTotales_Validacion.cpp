// CampoValida: the check of a confirmed field of the totals dialog, its totals branches and the
// failure path shared with the payment cells.
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"
#include "voucher/payment/widgets/FrmMvVentasTotales_Interno.h"

namespace voucher {

using namespace dlgtotales;

namespace {

// The number the text begins with, blanks skipped, "." as the decimal mark (VB's Val).
double NumeroInicial(const QString& texto) { return vb::Val(texto); }

bool EsNumerico(const QString& texto) { return util::EsNumero(texto); }

}  // namespace

// Raises the flag before the message box opens, so the field already counts as rejected while the
// operator reads it. It does not leave the branch: the caller has to return by itself. CampoValida
// returns nothing, so ErrorValidacion is how a rejection gets out of it.
void FrmMvVentasTotales::FallaValidacion(const QString& mensaje) {
  ErrorValidacion = true;
  ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al operador!!"));
}

// Picks the branch named by the box's DataField, checks the text, stores the value and, where
// needed, recalculates. With Aceptando set, several branches store the value and skip
// CalcularTotales. A null box returns at once and leaves ErrorValidacion as the previous call set
// it.
void FrmMvVentasTotales::CampoValida(QLineEdit* Texto) {
  if (Texto == nullptr) return;
  // The index goes into TxtFields without a test, so a name passed here must be the DataField of
  // an existing box.
  auto caja = [&](const char* df) { return TxtFields[static_cast<size_t>(IndiceDe(QString::fromLatin1(df)))]; };
  auto importeCaja = [&](const char* df) { return ImporteDe(caja(df)); };
  // Compares amounts, not texts, so a box that was merely reformatted (21 to 21.00) does not set
  // off a recalculation.
  auto cambio = [](const QString& valor, const QString& ultimo) { return Importe(valor) != Importe(ultimo); };
  auto porcDescuento = [&] { return importeCaja("PorcentDescuento"); };

  // 1. The subtotal mismatch, as the boxes stand now.
  bool diferenciaSubtotal = false;
  // 2, 3.
  const QString Campo = vb::Trim(util::DataFieldDe(Texto));
  QString Valor = vb::Trim(Texto->text());
  ErrorValidacion = false;
  // Some names asked for below differ in case from the DataFields of the boxes (AlicIvaRec here,
  // AlicIVARec there), so this match has to ignore case.
  auto es = [&](const char* nombre) { return vb::Igual(Campo, nombre); };

  // The step returns true for a rejected value too: a rejection is told by ErrorValidacion, not by
  // the result of the step.
  data::CorrerPaso(
      [&] {
        // Taken before a branch rewrites a box. The two net branches go on only when it is true:
        // nets of 100 and 20 with no internal tax against a subtotal of 120 leave nothing to do,
        // while 110 typed over the 100 makes 130 and lets them work.
        diferenciaSubtotal = importeCaja("SubTOTAL") !=
                             importeCaja("NetoGravado") + importeCaja("NetoNoGravado") + importeCaja("ImpuestoInt");
        // The rate branches: the leading number from 0 to 100.
        auto tasaValida = [&] {
          // Val reads an empty text as 0 and stops at the first character that is not part of a
          // number, so a blank rate passes as 0.
          const double n = NumeroInicial(Valor);
          if (n < 0 || n > 100) {
            FallaValidacion(QStringLiteral("La Alicuota de Iva debe ser mayor a cero y menor o igual a 100"));
            return false;
          }
          return true;
        };
        // The VAT and internal-tax amount branches.
        auto importeIva = [&](Money& destino, const QString& ultimo) {
          if (!EsNumerico(Valor)) {
            FallaValidacion(QStringLiteral("El campo debe ser numerico!!!"));
            return;
          }
          destino = Importe(Valor);
          // The amount is stored in every case that is numeric; the recalculation needs
          // pEsProveedores, a dialog that is not being accepted and an amount other than the last
          // one.
          if (pEsProveedores && !Aceptando && cambio(Valor, ultimo)) CalcularTotales(false, false);
        };
        auto numerico = [&] {
          if (EsNumerico(Valor)) return true;
          FallaValidacion(QStringLiteral("El Campo debe ser numerico"));
          return false;
        };
        auto porcentajeValido = [&] {
          if (!numerico()) return false;
          const double n = NumeroInicial(Valor);
          if (n < 0 || n > 100) {
            FallaValidacion(QStringLiteral("El Porcentaje debe ser >= 0 y <= 100"));
            return false;
          }
          return true;
        };

        if (es("AlicIva")) {
          if (!tasaValida()) return true;
          pAlicIVA = Formateado(Importe(Valor));
          if (cambio(Valor, UltimoAlicIva)) {
            // The flag is raised while accepting too, when the recalculation is skipped, and stays
            // pending for the next one. UltimoAlicIva takes the new text so that a second check of
            // the same rate finds no change.
            RecalcularIVA = true;
            UltimoAlicIva = Valor;
            if (!Aceptando) CalcularTotales(true, porcDescuento() > Money());
          }
        } else if (es("ImporteIVA")) {
          importeIva(pImporteIVA, UltimoImporteIVA);
        } else if (es("AlicIvaRec")) {
          if (!tasaValida()) return true;
          pAlicIVARec = Formateado(Importe(Valor));
          if (cambio(Valor, UltimoAlicIvaRec)) {
            RecalcularIVARec = true;
            UltimoAlicIvaRec = Valor;
            if (!Aceptando) CalcularTotales(false, false);
          }
        } else if (es("ImpIVARec")) {
          importeIva(pImporteIVARec, UltimoImpIVARec);
        } else if (es("AlicIva2")) {
          if (!tasaValida()) return true;
          if (cambio(Valor, UltimoAlicIva2)) {
            RecalcularIVA2 = true;
            UltimoAlicIva2 = Valor;
            pAlicIVA2 = Formateado(Importe(Valor));
            if (!Aceptando) CalcularTotales(false, false);
          }
        } else if (es("ImpIVA2")) {
          importeIva(pImporteIVA2, UltimoImpIVA2);
        } else if (es("AlicIva3")) {
          if (!tasaValida()) return true;
          // Kept in a variable because UltimoAlicIva3 is overwritten next: comparing after that
          // would show no change. The rate itself is stored before CalcularTotales runs.
          const bool cambiada = cambio(Valor, UltimoAlicIva3);
          if (cambiada) {
            RecalcularIVA3 = true;
            UltimoAlicIva3 = Valor;
          }
          pAlicIVA3 = Formateado(Importe(Valor));
          if (cambiada && !Aceptando) CalcularTotales(false, false);
        } else if (es("ImpIVA3")) {
          importeIva(pImporteIVA3, UltimoImpIVA3);
        } else if (es("ImpuestoInt")) {
          importeIva(pImpuestoInterno, UltimoImpuestoInt);
        } else if (es("TOTAL")) {
          if (!EsNumerico(Valor)) {
            FallaValidacion(QStringLiteral("Debe Ingresar un valor numérico."));
            return true;
          }
          // The sign is tested on a total open to typing; a read-only box may hold a negative
          // total and passes.
          if (!Texto->isReadOnly() && Importe(Valor) < Money()) {
            FallaValidacion(QStringLiteral("Debe ingresar un positivo."));
            return true;
          }
          Texto->setText(Formateado(Valor));
        } else if (es("ImpDescuento")) {
          if (Valor.isEmpty()) return true;
          if (!numerico()) return true;
          if (Aceptando) return true;
          if (Formateado(Valor) == Formateado(pImporteDescuento)) return true;
          const Money total = importeCaja("TOTAL");
          // In double arithmetic a zero total would give infinity or NaN instead of an error, so
          // VB's error 11 is raised by hand before the division.
          if (total == Money()) vb::Raise(11, QStringLiteral("CampoValida"), QStringLiteral("División por cero"));
          // The amount as a percentage of TOTAL: 50 typed against 200 gives 100 * 50 / 200 = 25.
          const double porc = 100.0 * Importe(Valor).ToDouble() / total.ToDouble();
          caja("PorcentDescuento")->setText(TextoDinero(Importe(TextoDoble(porc))));
          // The derived percentage goes through its own branch, so its range, the configured
          // maximum and the recalculation apply to a discount typed as an amount as well. The
          // inner call also resets ErrorValidacion and leaves its own result there.
          CampoValida(caja("PorcentDescuento"));
        } else if (es("PorcentDescuento")) {
          if (!porcentajeValido()) return true;
          pDescuento = util::TextoANumero(Valor);
          const bool cambiado = cambio(Valor, UltimoPorcentDescuento);
          if (cambiado) {
            RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = true;
            UltimoPorcentDescuento = Valor;
          }
          const Money valor = Importe(Valor);
          const Money maximo = session::EstadoConfiguracion::Actual().DtoMaximo;
          // With DtoMaximo at 10, a sale rejects 15, accepts 10 and also accepts exactly 100, a
          // full discount. With pEsProveedores set the maximum does not apply.
          if (!pEsProveedores && valor > Money() && valor != Money(100) && valor > maximo) {
            FallaValidacion(QStringLiteral("* No se puede ingresar un descuento mayor al ") + TextoDinero(maximo) +
                            QStringLiteral(" %"));
            return true;
          }
          if (Aceptando) return true;
          // A zero percentage recalculates even when nothing changed; a positive one needs
          // RecalcularIVA, set by the change above or still pending from another field.
          if (valor <= Money() || RecalcularIVA) {
            CalcularTotales(true, true);
            if (!pEsProveedores && (pPercepcionIVA > Money() || pPercepcionIBrutos > Money())) {
              RecalculaPercepcion(cambiado);
              // The totals run before RecalculaPercepcion, to give it current figures, and again
              // after it, to take in the new perceptions.
              CalcularTotales(true, true);
              if (pEsFacturaContado) MediosPagoDefault();
            }
          }
        } else if (es("PorcentDescuento1") || es("PorcentDescuento2") || es("PorcentDescuento3")) {
          // The last digit selects the section: PorcentDescuento2 gives k = 2 and index 1,
          // Articulos. The four arrays below must keep the same order.
          const int k = Campo.right(1).toInt();
          const Money bases[3] = {BaseDtoServicios, BaseDtoArticulos, BaseDtoOtrosConceptos};
          const char* const secciones[3] = {"Servicios", "Articulos", "Otros Conceptos"};
          double* destinos[3] = {&pDescuento1, &pDescuento2, &pDescuento3};
          QString* ultimos[3] = {&UltimoPorcentDescuento1, &UltimoPorcentDescuento2, &UltimoPorcentDescuento3};
          if (!porcentajeValido()) return true;
          // A section with no amount has nothing to discount: the box goes back to zero before the
          // message opens. A typed 0 passes.
          if (NumeroInicial(Valor) > 0 && bases[k - 1] == Money()) {
            Texto->setText(Formateado(QStringLiteral("0")));
            FallaValidacion(QStringLiteral("No puede descontar %1 porque el Importe es 0.00")
                                .arg(QString::fromLatin1(secciones[k - 1])));
            return true;
          }
          *destinos[k - 1] = util::TextoANumero(Valor);
          if (cambio(Valor, *ultimos[k - 1])) {
            RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = true;
            *ultimos[k - 1] = Valor;
          }
          if (!Aceptando) CalcularTotales(false, false);
        } else if (es("NetoGravado")) {
          if (!numerico()) return true;
          if (!diferenciaSubtotal || Texto->isReadOnly()) return true;
          if (Importe(Valor) != Importe(Formateado(pNetoGravado))) {
            RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = true;
            pNetoGravado = Importe(Valor);
            NetoGravadoBase = pNetoGravado;
            NetoGravado2Base = pNetoGravado2;
            NetoGravado3Base = pNetoGravado3;
          }
          CalcularTotales(false, false);
        } else if (es("NetoNoGravado")) {
          if (!numerico()) return true;
          if (!diferenciaSubtotal || Texto->isReadOnly()) return true;
          if (pNetoNoGravado != Importe(Valor)) RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = true;
          pNetoNoGravado = Importe(Valor);
          NetoNoGravadoBase = pNetoNoGravado;
          if (!Aceptando) CalcularTotales(false, false);
        } else if (es("Parcial")) {
          if (!caja("Parcial")->isEnabled()) return true;
          if (!numerico()) return true;
          if (pParcial != Importe(Valor)) RecalcularIVA = RecalcularIVARec = RecalcularIVA2 = true;
          pParcial = Importe(Valor);
          ParcialBase = pParcial;
          if (!Aceptando) CalcularTotales(false, false);
        } else if (es("PercepIVA") || es("PercepIB")) {
          if (!numerico()) return true;
          const bool iva = es("PercepIVA");
          const Money valor = Importe(Valor);
          if (iva) {
            pPercepcionIVA = valor;
            mTotalRetIVA = valor;
          } else {
            pPercepcionIBrutos = valor;
            mTotalRetIB = valor;
          }
          if (pEsProveedores && !Aceptando && cambio(Valor, iva ? UltimoPercepIVA : UltimoPercepIB)) {
            CalcularTotales(false, false);
          }
        } else if (es("MP_IMPORTE") || es("MP_CLEARING") || es("MP_SERIE") || es("MP_COMPROBANTE") || es("MP_BANCO") ||
                   es("MP_VENCIMIENTO") || es("MP_CUENTA")) {
          CampoValidaPago(Texto, Campo, Valor);
        } else if (Campo.startsWith(QLatin1String("PorcMDescuento"), Qt::CaseInsensitive) && Campo.size() == 15 &&
                   Campo.right(1) >= QLatin1String("1") && Campo.right(1) <= QLatin1String("5")) {
          if (!numerico()) return true;
          // The name's size of 15 is the 14 letters of PorcMDescuento plus one digit, and the
          // digit test from 1 to 5 keeps the index into this array between 0 and 4.
          double* destinos[5] = {&PorcMDescuento1, &PorcMDescuento2, &PorcMDescuento3, &PorcMDescuento4, &PorcMDescuento5};
          *destinos[Campo.right(1).toInt() - 1] = util::TextoANumero(Valor);
          if (!Aceptando) CalcularTotales(true, false);
        } else if (es("SubServicios") || es("SubArticulos") || es("SubOtrosConceptos")) {
          if (!pEsProveedores) return true;
          const Money valor = Importe(Valor);
          if (es("SubServicios")) pServiciosSinIVA = valor;
          else if (es("SubArticulos")) pRepuestosSinIVA = valor;
          else pOtrosSinIVA = valor;
        }
        return true;
      },
      ManejadorDb(QStringLiteral("CampoValida")));
}

}  // namespace voucher
