// The voucher totals: Totalizar in its four modes (computing only, card re-total, dialog, silent
// exchange), the silent totals ObtieneImporte / ObtieneImporteNeto, and the exchange with the
// totals and payment dialog.
#include <vector>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/engine/clsTotalesTrabajo.h"

namespace voucher {

using namespace totales;
using P = PropTotales;
using vb::IgualSinBlancos;

namespace {

QString TextoTasa(float tasa) { return Formatea(vb::SingleToText(tasa), ModGlobal::kDecimalesConfigurados); }

}  // namespace

clsTotales::Money clsTotales::ObtieneImporte(ui::FlexGrid* g1, ui::FlexGrid* g2, ui::FlexGrid* g3,
                                             const QString& CondIVACliente, const QString& Letra,
                                             const QString& IDPercIB, const QString& IdPercIVA, bool ExIvaServicios,
                                             bool ExIvaArticulos, bool ExIvaOtros) {
  ArgumentosTotalizar a;
  a.ExIvaServicios = ExIvaServicios;
  a.ExIvaArticulos = ExIvaArticulos;
  a.ExIvaOtros = ExIvaOtros;
  a.MuestraFormTotales = false;
  a.SoloTotalizar = true;
  a.IDPercIB = IDPercIB;
  a.IdPercIVA = IdPercIVA;
  Totalizar(g1, g2, g3, CondIVACliente, Letra, a);
  return mTotal;
}

clsTotales::Money clsTotales::ObtieneImporteNeto(ui::FlexGrid* g1, ui::FlexGrid* g2, ui::FlexGrid* g3,
                                                 const QString& CondIVACliente, const QString& Letra,
                                                 const QString& IDPercIB, const QString& IdPercIVA,
                                                 bool ExIvaServicios, bool ExIvaArticulos, bool ExIvaOtros) {
  ObtieneImporte(g1, g2, g3, CondIVACliente, Letra, IDPercIB, IdPercIVA, ExIvaServicios, ExIvaArticulos, ExIvaOtros);
  return mNetoGravado + mNetoNoGravado;
}

void clsTotales::Totalizar(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                           const QString& CondIVACliente, const QString& Letra, const ArgumentosTotalizar& a) {
  Trabajo t;
  t.MSFlexGrid1 = MSFlexGrid1;
  t.MSFlexGrid2 = MSFlexGrid2;
  t.MSFlexGrid3 = MSFlexGrid3;
  t.CondIVACliente = CondIVACliente;
  t.Letra = Letra;
  t.args = a;
  const data::Manejador comun = ModGlobal::ManejadorError(QStringLiteral("Totalizar"));
  t.manejador = [this, comun](const data::ErrorCapturado& e, int paso) {
    if (e.numero == kErrVentanaYaVisible) {
      FrmMvVTotales().Hide();
      return data::Tras::Reintentar;
    }
    if (e.numero == kErrOtroModalAbierto) return data::Tras::Seguir;
    return comun(e, paso);
  };

  auto guardaResultados = [&](bool conNetos) {
    mTotal = RedondeoImporte(t.TotalExacto());
    mServiciosSinIVA = RedondeoImporte(t.ServiciosSinIVA);
    mRepuestosSinIVA = RedondeoImporte(t.RepuestosSinIVA);
    mOtrosSinIVA = RedondeoImporte(t.OtrosSinIVA);
    mAlicIVA = TextoTasa(t.AlicIVA1);
    mTotalDebitos = mTotal;
    if (conNetos) {
      mNetoGravado = t.NetoGravado;
      mNetoNoGravado = t.NetoNoGravado;
    }
  };

  // Computing only needs no dialog: the customer's condition that the surcharge VAT reads back
  // is kept here for the call instead.
  const bool sinDialogo = a.SoloTotalizar;
  struct CondicionEnCurso {
    const QString*& actual;
    const QString* anterior;
    ~CondicionEnCurso() { actual = anterior; }
  } enCurso{condicionEnCurso_, condicionEnCurso_};
  condicionEnCurso_ = sinDialogo ? &t.CondIVACliente : nullptr;

  // 1. Letter C, handed to the dialog first of all.
  if (!t.Paso([&] {
        t.EsLetraC = IgualSinBlancos(Letra, "C");
        if (!sinDialogo) AsignaEsComprobanteC(t.EsLetraC);
        return true;
      })) {
    return;
  }
  // 2. Public variables reset.
  mTotalM3 = mTotalBL = mTotalKG = Money();
  mPorcentajeRetGan = mPorcentajeRetIB = mPorcentajeRetIVA = Money();
  mImporteIVAInsumos = mImporteIVAOtros = Money();
  mImprimirRecibo = false;
  if (a.MuestraFormTotales) mTienePagos = false;
  // 3. The customer's condition, read back by the surcharge VAT during the blocks.
  if (!sinDialogo && !t.Paso([&] {
        FrmMvVTotales().Asigna(P::pCondicionIVA, vb::Variant(CondIVACliente));
        return true;
      })) {
    return;
  }
  // 4. The computation blocks.
  TotalizaGrillaTareas(t);
  if (t.abandonado) return;
  TotalizaGrillaArticulos(t);
  if (t.abandonado) return;
  TotalizaGrillaOtrosConceptos(t);
  if (t.abandonado) return;
  CalculaTotalYPercepciones(t);
  if (t.abandonado) return;
  // 5. Computing only.
  if (a.SoloTotalizar) {
    guardaResultados(true);
    return;
  }
  // 6. Card re-total.
  if (a.TotalizaTarjeta) {
    guardaResultados(false);
    mTotalCobrarComanda = mTotal;
  }
  // 7. The exchange with the dialog; the object is kept alive for this call even when a call
  // nested in its modal wait releases it.
  const std::shared_ptr<DialogoTotales> retenido = (FrmMvVTotales(), dialogo_);
  IntercambioDialogo(t);
  if (t.abandonado) return;
  // 8. Closing.
  t.Paso([&] {
    if (a.MuestraFormTotales) {
      retenido->Hide();
      if (!mTienePagos) {
        retenido->Unload();
        if (dialogo_ == retenido) {
          dialogo_.reset();
          Suelta(retenido);
        }
      }
    } else if (dialogo_ == retenido) {
      dialogo_.reset();
      Suelta(retenido);
    }
    return true;
  });
}

void clsTotales::IntercambioDialogo(Trabajo& t) {
  const ArgumentosTotalizar& a = t.args;
  const std::shared_ptr<DialogoTotales> d = (FrmMvVTotales(), dialogo_);
  auto vc = [&](Money m) { return vb::Variant(RedondeoComprobante(m, t.Letra)); };
  auto ai = [&](Money m) { return vb::Variant(RedondeoImporte(m)); };
  auto porc = [&](double x) {
    return vb::Variant(Numero(Formatea(TextoDoble(x), DecimalesComprobante(t.Letra))));
  };
  auto pon = [&](P p, const vb::Variant& v) { d->Asigna(p, v); };

  // 1. Inputs, in this order.
  if (!t.Paso([&] {
        pon(P::pIdPercepIVA, vb::Variant(a.IdPercIVA));
        pon(P::pIdPercepIB, vb::Variant(a.IDPercIB));
        pon(P::pesModificacion, vb::Variant(false));
        pon(P::pTotalManual, vb::Variant(a.Totalmanual));
        pon(P::pParcial, vc(t.Parcial));
        pon(P::pImpuestoInterno, vc(t.ImpuestoInterno));
        pon(P::pimpuestoITC, vc(t.ImpuestoITC));
        pon(P::pNetoGravado, vc(t.NetoGravado));
        pon(P::pNetoGravado1, vc(t.NetoGravado1));
        pon(P::pNetoGravado2, vc(t.NetoGravado2));
        pon(P::pNetoGravado3, vc(t.NetoGravado3));
        pon(P::pNetoNoGravado, vc(t.NetoNoGravado));
        pon(P::pCondicionIVA, vb::Variant(t.CondIVACliente));
        pon(P::pAlicIVA, vb::Variant(TextoTasa(t.AlicIVA1)));
        pon(P::pAlicIVA2, vb::Variant(TextoTasa(t.AlicIVA2)));
        pon(P::pAlicIVA3, vb::Variant(TextoTasa(t.AlicIVA3)));
        pon(P::pImporteIVA, vc(t.IVA1));
        pon(P::pImporteIVARec, vc(t.IVARec));
        pon(P::pImporteIVA2, vc(t.IVA2));
        pon(P::pImporteIVA3, vc(t.IVA3));
        pon(P::pImporteFCAnticipo, ai(mImporteFCAnticipo));
        pon(P::pDescuento, porc(mDescuento));
        pon(P::pDescuento1, porc(mDescuento1));
        pon(P::pDescuento2, porc(mDescuento2));
        pon(P::pDescuento3, porc(mDescuento3));
        pon(P::pServiciosSinIVA, ai(t.ServiciosSinIVA));
        pon(P::pRepuestosSinIVA, ai(t.RepuestosSinIVA));
        pon(P::pOtrosSinIVA, ai(t.OtrosSinIVA));
        pon(P::pNoHabilitarMediosDePago, vb::Variant(mNoMostrarMediosDePago));
        pon(P::pEsProveedores, vb::Variant(false));
        pon(P::pEsFacturaContado, vb::Variant(mEsFacturaContado));
        pon(P::pTieneTasaIVADiferencial, vb::Variant(false));
        pon(P::pImporteIvaServicios, vb::Variant(t.ImporteIvaServicios));
        pon(P::pNetoGravadoServicios, vb::Variant(t.NetoGravadoServicios));
        pon(P::pNetoNOGravadoServicios, vb::Variant(t.NetoNOGravadoServicios));
        pon(P::pImporteIvaInsumos, vb::Variant(t.ImporteIvaInsumos));
        pon(P::pNetoGravadoInsumos, vb::Variant(t.NetoGravadoInsumos));
        pon(P::pNetoNOGravadoInsumos, vb::Variant(t.NetoNOGravadoInsumos));
        mNetoNOGravadoInsumos = t.NetoNOGravadoInsumos;
        pon(P::pImporteIvaOtrosC, vb::Variant(t.ImporteIvaOtrosC));
        pon(P::pNetoGravadoOtrosC, vb::Variant(t.NetoGravadoOtrosC));
        pon(P::pNetoNOGravadoOtrosC, vb::Variant(t.NetoNOGravadoOtrosC));
        pon(P::pTotalCobrarComanda, vb::Variant(mTotalCobrarComanda > Money() ? mTotalCobrarComanda : Money()));
        // The rate's text with a point, read back by the amount reader, which takes the point as
        // the decimal separator on every workstation.
        QString cotizacion = TextoDinero(mCotizacion);
        cotizacion.replace(QLatin1Char(','), QLatin1Char('.'));
        pon(P::pCotizacion, vb::Variant(util::TextoAImporte(cotizacion)));
        pon(P::pPercepcionIVA, vb::Variant(t.PercepcionIVA));
        pon(P::pPercepcionIBrutos, vb::Variant(t.PercepcionIBrutos));
        return true;
      })) {
    return;
  }
  if (!t.Paso([&] {
        AsignaTotalExacto(RedondeoImporte(t.TotalExacto()));
        return true;
      })) {
    return;
  }
  if (!mPagosPropuestos.empty() && !t.Paso([&] {
        d->ProponePagos(mPagosPropuestos);
        mPagosPropuestos.clear();  // handed over once: the dialog keeps what the clerk makes of it
        return true;
      })) {
    return;
  }

  // 2. Dialog step.
  if (a.MuestraFormTotales) {
    if (!t.Paso([&] {
          const QString usuario = data::SesionDatos::Actual().UsuarioActual;
          if (usuario.isEmpty()) return true;
          data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
          ado::Recordset rs;
          vb::Variant derecho;
          if (db.ExisteEnTabla(QStringLiteral("TA_Usuarios"), usuario, QStringLiteral("Nombre"), &rs, vb::Variant(8),
                               QString(), true)) {
            if (rs.Fields().IndexOf(QStringLiteral("V_Descuentos")) >= 0) {
              derecho = rs.Fields(QStringLiteral("V_Descuentos")).Value();
            }
          }
          db.CierraRecordset(rs);
          if (derecho.IsNull() || derecho.IsEmpty()) return true;
          const bool habilitar = vb::CBool(derecho);
          for (const char* campo : {"PorcentDescuento", "ImpDescuento", "AlicIva", "AlicIvaRec", "AlicIva2"}) {
            if (CajaTotales* caja = d->TxtFields(QString::fromLatin1(campo))) caja->SetEnabled(habilitar);
          }
          return true;
        })) {
      return;
    }
    if (!t.Paso([&] {
          pon(P::pTotalCobrarComanda, vb::Variant(mTotalCobrarComanda));
          pon(P::pTotal, vb::Variant(mTotalCobrarComanda));
          pon(P::YaPaso, vb::Variant(true));
          pon(P::TcCtrol, vb::Variant(a.TcCtrol));
          pon(P::pTipoCpte, vb::Variant(a.TcCtrol));
          pon(P::pModoPedido, vb::Variant(0));
          pon(P::PEnControladorFiscal, vb::Variant(false));
          return true;
        })) {
      return;
    }
    if (a.TotalizaTarjeta) {
      Aceptar = true;
    } else if (!t.Paso([&] {
                 d->Show();
                 const vb::Variant acepto = d->Valor(P::pAcepto);
                 Aceptar = !acepto.IsNull() && !acepto.IsEmpty() && vb::CBool(acepto);
                 return true;
               })) {
      return;
    }
  } else {
    if (!t.Paso([&] {
          bool hayError = false;
          d->ObtieneTotales(hayError);
          Aceptar = true;
          return true;
        })) {
      return;
    }
  }
  if (!Aceptar) return;

  // 3. Read-back.
  auto val = [&](P p) { return d->Valor(p); };
  auto dinero = [&](P p) { return util::TextoAImporte(val(p)); };
  auto doble = [&](P p) { return util::TextoANumero(val(p)); };
  auto bandera = [&](P p) {
    const vb::Variant v = val(p);
    return !v.IsNull() && !v.IsEmpty() && vb::CBool(v);
  };
  auto texto = [&](P p) { return util::TextoCampo(val(p)); };
  auto rc = [&](P p) { return RedondeoComprobante(dinero(p), t.Letra); };
  auto ri = [&](P p) { return RedondeoImporte(dinero(p)); };
  auto caja = [&](CajaTotal c) { return Importe(Formatea(d->Caja(c).Text(), ModGlobal::kDecimalesConfigurados)); };
  t.Paso([&] {
    mDescuento = doble(P::pDescuento);
    mDescuento1 = doble(P::pDescuento1);
    mDescuento2 = doble(P::pDescuento2);
    mDescuento3 = doble(P::pDescuento3);
    const int chk = d->ChkNoPasarACosto();
    mNoTrasladarDtoACosto = chk != 0 && ModGlobal::ValorBooleano(QString::number(chk), true);
    scCuotas = static_cast<std::int16_t>(util::TextoAEntero(texto(P::scCuotas)));
    esSolicitudCredito = bandera(P::esSolicitudCredito);
    scImporte = dinero(P::scImporte);
    mImporteFCAnticipo = rc(P::pImporteFCAnticipo);
    mImporteDescuento = rc(P::pImporteDescuento);
    mImporteDescuento1 = rc(P::pImporteDescuento1);
    mImporteDescuento2 = rc(P::pImporteDescuento2);
    mImporteDescuento3 = rc(P::pImporteDescuento3);
    mSubtotal = rc(P::pSubtotal);
    mAlicIVA = texto(P::pAlicIVA);
    mAlicIVARec = texto(P::pAlicIVARec);
    mAlicIVA2 = texto(P::pAlicIVA2);
    mAlicIVA3 = texto(P::pAlicIVA3);
    mImporteIVA = rc(P::pImporteIVA);
    mImporteIVARec = rc(P::pImporteIVARec);
    mImporteIVA2 = rc(P::pImporteIVA2);
    mImporteIVA3 = rc(P::pImporteIVA3);
    mImporteNetoDelIVA = rc(P::pNetoGravado);
    mImporteNetoDelIVA1 = rc(P::pNetoGravado1);
    mImporteNetoDelIVA2 = rc(P::pNetoGravado2);
    mImporteNetoDelIVA3 = rc(P::pNetoGravado3);
    mNetoGravado1CDto = rc(P::pNetoGravado1CDto);
    mNetoGravado2CDto = rc(P::pNetoGravado2CDto);
    mNetoGravado3CDto = rc(P::pNetoGravado3CDto);
    mCtaPercepcionesOTRAS = texto(P::pCtaPercepcionesOtras);
    mPercepcionIVA = rc(P::pPercepcionIVA);
    mPercepcionOTRAS = rc(P::pPercepcionOTRAS);
    mPercepcionIBrutos = RedondeoComprobante(ri(P::pPercepcionIBrutos), t.Letra);
    mPercepcionGanancias = RedondeoComprobante(ri(P::pPercepcionGan), t.Letra);
    mImpuestoInterno = rc(P::pImpuestoInterno);
    mImpuestoITC = rc(P::pimpuestoITC);
    mNetoGravado = rc(P::pNetoGravado);
    mNetoNoGravado = rc(P::pNetoNoGravado);
    mTotal = ri(P::pTotal);
    mServiciosSinIVA = ri(P::pServiciosSinIVA);
    mRepuestosSinIVA = ri(P::pRepuestosSinIVA);
    mOtrosSinIVA = ri(P::pOtrosSinIVA);
    mTotalDebitos = caja(CajaTotal::TxtTot_Debitos);
    mTotalCobrado = caja(CajaTotal::TxtTot_Cobrado);
    mTotalCreditos = caja(CajaTotal::TxtTot_Creditos);
    if (d->Caja(CajaTotal::TxtTot_Descuentos).Text().isEmpty()) d->Caja(CajaTotal::TxtTot_Descuentos).SetText(QStringLiteral("0"));
    mTotalDescuentos = caja(CajaTotal::TxtTot_Descuentos);
    mTotalRetGan = ri(P::mTotalRetGan);
    mTotalRetIB = ri(P::mTotalRetIB);
    mTotalRetIVA = ri(P::mTotalRetIVA);
    mTotalRetOTRAS = ri(P::mTotalRetOTRAS);
    mTotalAnticipo = caja(CajaTotal::TxtAnticipo);
    mTienePagos = bandera(P::pCargoMediosDePago);
    mImprimirRecibo = bandera(P::pImprimirRecibo);
    MPorcMDescuento1 = doble(P::PorcMDescuento1);
    MPorcMDescuento2 = doble(P::PorcMDescuento2);
    MPorcMDescuento3 = doble(P::PorcMDescuento3);
    MPorcMDescuento4 = doble(P::PorcMDescuento4);
    MPorcMDescuento5 = doble(P::PorcMDescuento5);
    MImpMDescuento1 = dinero(P::ImpMDescuento1);
    MImpMDescuento2 = dinero(P::ImpMDescuento2);
    MImpMDescuento3 = dinero(P::ImpMDescuento3);
    MImpMDescuento4 = dinero(P::ImpMDescuento4);
    MImpMDescuento5 = dinero(P::ImpMDescuento5);
    MpNombreEfectivo = texto(P::MpNombreEfectivo);
    MpNombreTarjeta = texto(P::MpNombreTarjeta);
    PIvaComputable = bandera(P::IvaComputable);
    return true;
  });
}

}  // namespace voucher
