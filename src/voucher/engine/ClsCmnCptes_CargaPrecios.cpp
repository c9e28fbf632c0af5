// Loading a stored voucher, article rows: the quantity shown (by the stored and the destination
// type, the build and what was applied), the base unit and equivalent quantity, the unit prices,
// the sales-side columns and the attributes taken from the article master.
#include "data/DB_Dll.h"
#include "session/Configuracion.h"
#include "voucher/engine/CargaInterna.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/MotorInterno.h"
#include "voucher/engine/ServiciosCarga.h"

namespace voucher {

using carga::Celda;
using vb::Igual;
using carga::Pon;
using carga::Raw;
using carga::T;
using carga::V;
using carga::Texto;
using util::ConversorValores::AjustaTexto;
namespace C = ColArticulos;

namespace {

// "-1" for a true attribute, "0" otherwise.
QString SiNo(bool valor) { return valor ? QStringLiteral("-1") : QStringLiteral("0"); }

}  // namespace

// Fills the cells of one article row from the current record of c.insumos and the header. Order
// matters: the equivalent quantity reads the quantity and unit cells, the later VAT steps
// overwrite earlier ones, and step 6 leaves c.descripAbrev and c.procedencia for
// CargaUnidadesYCosto, which decides exemption and the proforma rate with them.
void ClsCmnCptes::CargaCantidadesYPrecios(CargaComprobante& c) {
  ado::Recordset& rs = c.insumos;
  ado::Recordset& cab = c.cabecera;
  ui::FlexGrid& g = *c.MSFlexGrid2;
  const auto num = [&](const QString& campo) { return carga::Numero(V(rs, campo)); };

  // 1. Quantity.
  c.Op([&] {
    // An RM loaded into an NC or NCFP turns the flag on in c itself, and nothing here turns it off
    // again, so the records loaded after this one with the same c are negated too.
    if (Igual(c.TC, QStringLiteral("RM")) &&
        (Igual(c.CpteDestino, QStringLiteral("NC")) || Igual(c.CpteDestino, QStringLiteral("NCFP")))) {
      c.NegarCantidades = true;
    }
    if (c.NegarCantidades) {
      // The sign of the applied quantity changes first, and then it is subtracted. With 10 stored
      // and 4 applied, aplicada becomes -4 and the cell gets -10 + 4 = -6: the pending 6 with its
      // sign turned.
      c.aplicada = -c.aplicada;
      Pon(g, C::Cantidad, Texto(-num(QStringLiteral("Cantidad")) - c.aplicada));
      // Leaving here skips the floor at the end of this step, which would turn the negative
      // quantity into 0.
      return;
    }
    // An NP line with kilograms as base unit but entered in another unit. CargaUnidadesYCosto
    // repeats this same condition to choose the field for AuxCantBL, so both have to change
    // together.
    const bool enKilos = Igual(T(rs, QStringLiteral("TC")), QStringLiteral("NP")) &&
                         Igual(T(rs, QStringLiteral("IdUnidadBase")), c.UnidadKG) &&
                         !Igual(T(rs, QStringLiteral("IdUnidad")), c.UnidadKG) && !c.esModificacion && !c.NoConvertirBLaKG;
    if (c.Es(kEjecutableKordel)) {
      Pon(g, C::Cantidad, Texto(c.pendiente));
    } else if (enKilos) {
      // The applied quantity is not subtracted from the kilograms. Filling CantEquiv here as well
      // makes step 2 find it other than zero and keep it, except in the two programs that step 2
      // tests first.
      Pon(g, C::Cantidad, T(rs, QStringLiteral("CANT_KG")));
      Pon(g, C::CantEquiv, T(rs, QStringLiteral("CANT_KG")));
    } else if (util::EstaEnLista(c.TC, {QStringLiteral("FC"), QStringLiteral("FP"), QStringLiteral("TK"), QStringLiteral("TKFC")})) {
      // These types show the stored quantity whole, whatever was applied to it.
      Pon(g, C::Cantidad, T(rs, QStringLiteral("Cantidad")));
    } else if (Igual(T(rs, QStringLiteral("TC")), QStringLiteral("NP")) && c.FacturaNPPreparadas && !c.esModificacion) {
      Pon(g, C::Cantidad, T(rs, QStringLiteral("CANTIDADAFACTURAR")));
    } else {
      // What is still pending: 10 stored with 4 applied shows 6.
      Pon(g, C::Cantidad, Texto(num(QStringLiteral("Cantidad")) - c.aplicada));
    }
    // A line applied beyond its quantity shows 0: 5 stored with 8 applied gives -3, then 0. The
    // exception is an RM line stored negative with nothing applied, which keeps its sign, so a
    // stored -3 stays -3.
    if (carga::M(g, C::Cantidad) < vb::Currency()) {
      const vb::Variant cantidad = Raw(rs, QStringLiteral("Cantidad"));
      const bool devolucion = Igual(c.TC, QStringLiteral("RM")) && !cantidad.IsNull() && carga::Numero(cantidad) < 0 &&
                              c.aplicada == 0;
      if (!devolucion) Pon(g, C::Cantidad, QStringLiteral("0"));
    }
  });
  // 2. Base unit and equivalent quantity.
  c.Op([&] { Pon(g, C::UDEquiv, T(rs, QStringLiteral("IdUnidadBase"))); });
  c.Op([&] {
    // Both quantities are the pending one in this program, matching the Cantidad cell written in
    // step 1.
    if (c.Es(kEjecutableKordel)) {
      Pon(g, C::CantEquiv, Texto(c.pendiente));
    } else if (c.Es(kEjecutableSoloReparto)) {
      Pon(g, C::CantEquiv, vb::Trim(Celda(g, C::Cantidad)));
    } else if (carga::M(g, C::CantEquiv) == vb::Currency()) {
      // The stored quantity serves as equivalent when the line's unit is already the base unit;
      // otherwise the record's CantidadUd is used. The UD cell is not written in this method, so
      // it has to be filled before this step.
      const bool misma = Igual(vb::Trim(Celda(g, C::UD)), vb::Trim(Celda(g, C::UDEquiv)));
      Pon(g, C::CantEquiv, T(rs, misma ? QStringLiteral("Cantidad") : QStringLiteral("CantidadUd")));
    }
  });
  // 3. Unit price.
  c.Op([&] {
    const vb::Variant importe = Raw(rs, QStringLiteral("Importe"));
    const vb::Variant sinIva = Raw(rs, QStringLiteral("Importe_S_IVA"));
    // Conversion comes first: a converted price is Importe times the rate, and the choice of the
    // price without VAT below is not reached.
    if (c.ConvertirMoneda) {
      // With Importe 50 and a rate of 20 the cell gets 1000.
      Pon(g, C::Importe, Texto(carga::Importe(V(rs, QStringLiteral("Importe"))) * c.Tasa()));
    } else if (T(cab, QStringLiteral("CondicionIva")) == QLatin1String("1") && !importe.IsNull() && !sinIva.IsNull() &&
               carga::Importe(importe) > carga::Importe(sinIva) && !c.PreciosFinales) {
      // For a header with CondicionIva 1, Importe 121 and Importe_S_IVA 100 give 100. If either
      // amount is null, or prices are final, Importe is kept.
      Pon(g, C::Importe, T(rs, QStringLiteral("Importe_S_IVA")));
    } else {
      Pon(g, C::Importe, T(rs, QStringLiteral("Importe")));
    }
  });
  // 4. Unit price with VAT.
  c.Op([&] {
    const vb::Variant exento = Raw(rs, QStringLiteral("Exento"));
    // An exempt line, or one whose exemption is null, keeps this cell as it was.
    if (exento.IsNull() || carga::Verdadero(exento)) return;
    // With final prices the letter is not looked up at all, as the result would not change the
    // outcome below.
    const bool letraB = !c.PreciosFinales &&
                        Igual(ServiciosCarga::Actual().Letras().LetraComprobante(Cfg(QStringLiteral("CONDIVA")),
                                                                                 carga::TextoV(cab, QStringLiteral("CondicionIva"))),
                              QStringLiteral("B"));
    if (!letraB && !c.PreciosFinales) return;
    if (c.ConvertirMoneda) {
      Pon(g, C::AuxPrecioConIVA,
          Texto(carga::Importe(V(rs, QStringLiteral("Importe"))) * c.Tasa()));
    } else if (c.PreciosFinales) {
      // Final prices have the line's taxes taken off: Importe 130 with Impuestos 9 gives 121.
      Pon(g, C::AuxPrecioConIVA,
          Texto(carga::Importe(Raw(rs, QStringLiteral("Importe"))) - carga::Importe(Raw(rs, QStringLiteral("Impuestos")))));
    } else {
      Pon(g, C::AuxPrecioConIVA, T(rs, QStringLiteral("Importe")));
    }
  });
  // 5. Sales-side columns.
  if (!c.EsCompra) {
    c.Op([&] { Pon(g, C::PorcDto, T(rs, QStringLiteral("PorcDto"))); });
    c.Op([&] { Pon(g, C::Lista, T(rs, QStringLiteral("idLista"))); });
    c.Op([&] {
      // Read from the header, so the rows of one voucher share the value; anything other than 1 is
      // written as 0.
      const QString comodato = T(cab, QStringLiteral("EnComodato"));
      Pon(g, C::EnComodato, comodato == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
    });
    if (c.pideDeposito) c.Op([&] { Pon(g, C::Deposito, T(rs, QStringLiteral("IdDeposito"))); });
  }
  // 6. Attributes from the article master.
  c.Op([&] {
    std::int16_t modo = 1;
    c.articuloEncontrado = ServiciosCarga::Actual().Maestros().ExisteArticulo(
        AjustaTexto(T(rs, QStringLiteral("IdArticulo")), 25), c.articulo, true, false, QString(), modo);
    // Kept in c beyond this step because CargaUnidadesYCosto compares them with PROFORMA and
    // EXENTO LEY.
    if (c.articuloEncontrado) {
      c.descripAbrev = T(c.articulo, QStringLiteral("Descripabrev"));
      c.procedencia = T(c.articulo, QStringLiteral("procedencia"));
    }
  });
  // Without its article the row keeps the quantities and prices written so far, and the columns
  // below, VAT rate included, are not touched.
  if (!c.articuloEncontrado) return;
  ado::Recordset& art = c.articulo;
  c.Op([&] {
    Pon(g, C::AuxDescTipoArticulo,
        util::TextoCampo(Db().DatosTabla(QStringLiteral("V_TA_TipoArticulo"), carga::TextoV(art, QStringLiteral("idTipo")),
                                                  QStringLiteral("Descripcion"), QStringLiteral("IdTipo"), vb::Variant(8),
                                                  QString(), false, false)));
  });
  c.Op([&] { Pon(g, C::AuxPresentacion, T(art, QStringLiteral("Presentacion"))); });
  // Written as -1 or 0 here, but CargaUnidadesYCosto may later put 1 in the same cell, so a reader
  // has to accept both forms of true.
  c.Op([&] { Pon(g, C::AuxEsExento, SiNo(carga::Verdadero(Raw(art, QStringLiteral("Exento"))))); });
  const auto atributo = [&](int col, const QString& campo) {
    c.Op([&] {
      // An empty field is answered with 0 before any conversion to a truth value is tried.
      Pon(g, col, T(art, campo).isEmpty() ? QStringLiteral("0") : SiNo(carga::Verdadero(Raw(art, campo))));
    });
  };
  atributo(C::AuxPideSerie, QStringLiteral("UsaSerie"));
  atributo(C::AuxPidelote, QStringLiteral("UsaLote"));
  const session::EstadoConfiguracion& cfg = session::EstadoConfiguracion::Actual();
  // Has to follow the UsaLote attribute, which would otherwise overwrite the forced -1.
  if (cfg.AsignaLoteAutomaticoIng || cfg.AsignaLoteAutomaticoIngOP) c.Op([&] { Pon(g, C::AuxPidelote, QStringLiteral("-1")); });
  atributo(C::Auxesperecedero, QStringLiteral("Perecedero"));
  c.Op([&] { Pon(g, C::AuxCoeficiente, QStringLiteral("1")); });
  c.Op([&] { Pon(g, C::AuxTipoCoeficiente, QStringLiteral("*")); });
  c.Op([&] { Pon(g, C::AuxPideTalle, SiNo(carga::Verdadero(Raw(art, QStringLiteral("UsaTalle"))))); });
  c.Op([&] { Pon(g, C::AuxPideEquivalencia, SiNo(carga::Verdadero(Raw(art, QStringLiteral("PIDEEQUIVALENCIA"))))); });
  c.Op([&] { Pon(g, C::AuxPesable, SiNo(carga::Verdadero(Raw(art, QStringLiteral("pesable"))))); });
  c.Op([&] { Pon(g, C::AuxCodigoBarra, T(art, QStringLiteral("codigobarra"))); });
  c.Op([&] { Pon(g, C::AuxCuentaContable, T(art, QStringLiteral("CuentaContable"))); });
  c.Op([&] { Pon(g, C::CodProveedor, T(art, QStringLiteral("CodigoArtProveedor"))); });
  // 6.10 VAT rate.
  c.Op([&] {
    Pon(g, C::IVA, carga::TextoV(rs, QStringLiteral("AlicIVA")));
    // A line with rate 0 falls back to the article's own rate for an NP in one program, and to
    // PIVA() elsewhere.
    if (carga::Numero(vb::Variant(Celda(g, C::IVA))) == 0) {
      if (Igual(c.TC, QStringLiteral("NP")) && c.Es(kEjecutableNPFP)) {
        Pon(g, C::IVA, carga::TextoV(art, QStringLiteral("TasaIVA")));
      } else {
        Pon(g, C::IVA, Texto(PIVA()));
      }
    }
    // Puts the line's stored rate back after the fallback, so an FP line at 0 loaded into an NCFP
    // stays at 0. Placed any earlier, it would be overwritten.
    if (Igual(c.TC, QStringLiteral("FP")) && Igual(c.CpteDestino, QStringLiteral("NCFP"))) {
      Pon(g, C::IVA, carga::TextoV(rs, QStringLiteral("AlicIVA")));
    }
  });
  // The stored price without VAT, neither converted nor affected by the choice made in step 3.
  c.Op([&] { Pon(g, C::AuxPrecioOld, T(rs, QStringLiteral("Importe_S_IVA"))); });
}

}  // namespace voucher
