// Article price from the price lists (ImporteLista): the list row or the article master, the
// offer class, the quantity offers, the currency, the internal taxes of final prices, the VAT
// inside the stored price, the fall-back to the master, the supplier chain, the voucher's
// surcharge, packs, and the VAT-inclusive price of letter C sales.
#include <cmath>
#include <vector>

#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Dates.h"
#include "platform/vb/Math.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesComun.h"
#include "voucher/engine/clsTotales.h"

namespace voucher {

using namespace totales;
using vb::IgualSinBlancos;

namespace {

// The offer mark of an article line (column 90, which measure mode titles "ML/M2").
constexpr int kColMarcaOferta = ColArticulos::ControladoPor;

const QString kTituloError = QStringLiteral("Error de Carga!!!");
const QString kTituloAviso = QStringLiteral("Aviso al operador");

// A column of the row; Empty when the row has no such column (master rows need not carry the
// supplier chain's columns).
vb::Variant Campo(ado::Recordset* rs, const QString& nombre) {
  if (!rs || rs->State() == ado::adStateClosed || rs->Eof()) return vb::Variant();
  if (rs->Fields().IndexOf(nombre) < 0) return vb::Variant();
  return util::ValorCampo(rs->Fields(nombre));
}

bool EsFecha(const vb::Variant& v) { return !v.IsNull() && !v.IsEmpty() && vb::IsDate(v); }
bool EsVacio(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() || util::TextoCampo(v).trimmed().isEmpty(); }
double Serie(const vb::Variant& v) { return vb::CDate(v).serial; }

bool Verdadero(const vb::Variant& v) {
  if (v.IsNull() || v.IsEmpty()) return false;
  if (v.IsText()) return ModGlobal::ValorBooleano(v.AsString(), false) || util::TextoANumero(v) != 0;
  return vb::CBool(v);
}

// A whole number of units that is a multiple of a whole pack size.
bool EsMultiplo(double cantidad, double pack) {
  const double q = vb::RoundHalfEven(cantidad);
  const double p = vb::RoundHalfEven(pack);
  // A quantity that rounds to nothing is no multiple, and a pack that rounds to nothing is no
  // pack: neither gives the offer.
  if (q <= 0 || p <= 0) return false;
  return std::fmod(q, p) == 0;
}

// The condition on the list and its type of the reads of a list's rows.
QString CondicionLista(data::DB_Dll& db, const QString& idLista, const QString& TipoLista) {
  return QStringLiteral(" AND IDLISTA = ") + db.SQLValue(vb::Variant(util::AjustaAncho(idLista, 4))) +
         QStringLiteral(" AND TIPOLISTA = ") + db.SQLValue(vb::Variant(TipoLista));
}

QString ClavePrecioLista(const QString& CodArticulo) { return util::CodigoSQL(vb::Trim(CodArticulo), 25); }

const QString kLecturaPrecios = QStringLiteral("SELECT * FROM VT_MA_PRECIOS_ARTICULOS with(nolock) WHERE IDARTICULO ");

// A price of currency `moneda` ("1" or empty: the local one) in the voucher's foreign currency
// `monedaCpte` at the rates of `fecha`: its value in pesos over the voucher currency's rate. A
// rate that cannot be read leaves the price as it stands.
Money EnMonedaExtranjera(const Money& precio, const QString& moneda, const QString& monedaCpte, const QString& fecha) {
  auto& precios = ServiciosTotales::Actual().Precios();
  QString f = fecha;
  Money enPesos = precio;
  if (vb::Val(moneda) > 1) {
    QString m = vb::Trim(moneda);
    const Money propia = precios.ObtieneCotizacion(m, f);
    if (!(propia > Money())) return precio;
    enPesos = precio * propia;
  }
  QString destino = vb::Trim(monedaCpte);
  const Money cotizacion = precios.ObtieneCotizacion(destino, f);
  if (!(cotizacion > Money())) return precio;
  return enPesos / cotizacion;
}

}  // namespace

QString clsTotales::ConsultaPrecioLista(data::DB_Dll& db, const QString& CodArticulo, const QString& idLista,
                                        const QString& TipoLista) {
  return kLecturaPrecios + QStringLiteral("= ") + db.SQLValue(vb::Variant(ClavePrecioLista(CodArticulo))) +
         CondicionLista(db, idLista, TipoLista);
}

ado::Connection::KeyedReads clsTotales::LecturasPreciosLista(data::DB_Dll& db, const QStringList& Codigos,
                                                             const QString& idLista, const QString& TipoLista) {
  ado::Connection::KeyedReads lecturas{QString(), QStringLiteral("IDARTICULO"), {}};
  QStringList claves;
  for (const QString& codigo : Codigos) {
    if (vb::Trim(codigo).isEmpty()) continue;
    const QString clave = ClavePrecioLista(codigo);
    lecturas.reads.emplace_back(clave, ConsultaPrecioLista(db, codigo, idLista, TipoLista));
    claves << db.SQLValue(vb::Variant(clave));
  }
  claves.removeDuplicates();
  if (!claves.isEmpty()) {
    lecturas.together = kLecturaPrecios + QStringLiteral("IN (") + claves.join(QStringLiteral(", ")) + QLatin1Char(')') +
                        CondicionLista(db, idLista, TipoLista);
  }
  return lecturas;
}

clsTotales::Money clsTotales::ImporteLista(ArgumentosLista& a) {
  namespace C = ColArticulos;
  data::DB_Dll& db = data::SesionDatos::Actual().DbDllPrincipal();
  ui::Operador& op = ui::Operador::Actual();
  ui::FlexGrid* g = a.MsFlexGrid;
  const int fr = g ? g->Row() : 0;
  auto pon = [&](int col, const QString& t) {
    if (g) g->SetTextMatrix(fr, col, t);
  };

  Money precio;
  QString columna;
  QString moneda;
  bool exento = false;
  double pack = 0;
  bool porPack = false;
  bool ofertaFecha = false;
  ado::Recordset rsLista;
  ado::Recordset rsMaestro;
  ado::Recordset* fila = nullptr;  // the row the price comes from
  bool deLista = false;            // the row is a list row
  bool faltante = false;           // the article is missing from the list or the master

  auto columnaDeClase = [&] {
    columna = a.ClasePR == 0 ? QStringLiteral("COSTO") : QStringLiteral("PRECIO") + QString::number(a.ClasePR);
  };

  const std::vector<data::Paso> pasos = {
      // 1. Voucher date.
      [&] {
        if (a.fechaCpte.isEmpty()) a.fechaCpte = vb::CStr(vb::Variant(ModGlobal::FechaServidor()));
        return true;
      },
      // 2. Empty code.
      [&] { return !vb::Trim(a.CodArticulo).isEmpty(); },
      // 3. Offer mark.
      [&] {
        pon(kColMarcaOferta, QString());
        return true;
      },
      // 4. Start values.
      [&] {
        a.CodArtPro.clear();
        exento = false;
        pack = 0;
        porPack = false;
        ofertaFecha = false;
        return true;
      },
      // 5. Class check.
      [&] {
        if (a.ClasePR >= 0 && a.ClasePR <= 8) return true;
        op.MsgBox(QStringLiteral("La Clase de Precio informada no es valida!!! (Debe ser de 1 a 8) y 0 para el costo"),
                  ui::vbCritical, kTituloError);
        precio = Money();
        return false;
      },
      // 6. Price column.
      [&] {
        columnaDeClase();
        return true;
      },
      // 7. Without a list: the master row.
      [&] {
        if (!a.idLista.isEmpty()) return true;
        if (a.RsArt23) {
          fila = a.RsArt23;
        } else if (ServiciosTotales::Actual().Precios().ExisteArticulo(a.CodArticulo, rsMaestro)) {
          fila = &rsMaestro;
        }
        if (!fila || fila->State() == ado::adStateClosed || fila->Eof()) {
          fila = nullptr;
          faltante = true;
          return true;
        }
        // The suite's article-maintenance programs never run this engine: the offer class of
        // the master always applies here.
        const std::int16_t oferta = ajustes_.ClasePrecioOferta;
        if (oferta != 0 &&
            util::TextoAImporte(Campo(fila, QStringLiteral("PRECIO") + QString::number(oferta))) > Money()) {
          a.ClasePR = oferta;
          pon(kColMarcaOferta, QStringLiteral("Precio Oferta"));
        }
        return true;
      },
      // 8. A list row.
      [&] {
        if (a.idLista.isEmpty()) return true;
        db.AbrirRecordset(ConsultaPrecioLista(db, a.CodArticulo, a.idLista, a.TipoLista), rsLista);
        if (rsLista.State() == ado::adStateClosed || rsLista.Eof()) {
          faltante = true;
          return true;
        }
        fila = &rsLista;
        deLista = true;
        a.CodArtPro = util::TextoCampo(Campo(fila, QStringLiteral("IDARTICULOPROVEEDOR")));
        // Offer period, both days inclusive: an end without a time of day lasts the whole day.
        const vb::Variant desde = Campo(fila, QStringLiteral("fhofertadesde"));
        const vb::Variant hasta = Campo(fila, QStringLiteral("fhofertahasta"));
        const vb::Variant fecha(a.fechaCpte);
        if (EsFecha(desde) && vb::IsDate(fecha)) {
          const double f = Serie(fecha);
          if (f >= Serie(desde)) {
            bool dentro = !EsFecha(hasta);
            if (!dentro) {
              double fin = Serie(hasta);
              if (fin == std::floor(fin)) fin += 1.0 - 1.0 / 86400.0;
              dentro = f <= fin;
            }
            if (dentro) {
              a.ClasePR = ajustes_.ClasePrecioOferta;
              ofertaFecha = true;
            }
          }
        }
        const vb::Variant of2v = Campo(fila, QStringLiteral("cantidadof2"));
        const vb::Variant of3v = Campo(fila, QStringLiteral("cantidadof3"));
        if (g && !ofertaFecha) {
          pon(C::AuxCantidadOferta2, util::TextoCampo(of2v));
          pon(C::AuxCantidadOferta3, util::TextoCampo(of3v));
        }
        const double q = a.CantidadOferta;
        if (q > 0) {
          const double of2 = util::TextoANumero(of2v);
          const double of3 = util::TextoANumero(of3v);
          if (ajustes_.OfertaCantidadPrecioUnitario) {
            if (of2 > 0 && q >= of2) a.ClasePR = 9;
            if (of3 > 0 && q >= of3) a.ClasePR = 10;
            porPack = true;
            pack = 1;
          } else if (ajustes_.OfertaPorDescuento) {
            if (of2 > 0 && a.DtoGlobal == 0 && !ofertaFecha && q >= of2) {
              pon(C::PorcDto, TextoDinero(util::TextoAImporte(Campo(fila, QStringLiteral("precio9")))));
            }
            if (of3 > 0 && a.DtoGlobal == 0 && !ofertaFecha && q >= of3) {
              pon(C::PorcDto, TextoDinero(util::TextoAImporte(Campo(fila, QStringLiteral("precio10")))));
            }
            if (g && Numero(Celda(*g, fr, C::PorcDto)) > 0 && q < of2) pon(C::PorcDto, QString());
          } else {
            if (of2 > 0 && EsMultiplo(q, of2)) {
              a.ClasePR = 9;
              pack = vb::RoundHalfEven(of2);
              porPack = true;
            }
            if (of3 > 0 && EsMultiplo(q, of3)) {
              a.ClasePR = 10;
              pack = vb::RoundHalfEven(of3);
              porPack = true;
            }
          }
        }
        return true;
      },
      // 9. Price column again, 10. the row's price.
      [&] {
        if (faltante) return true;
        columnaDeClase();
        moneda = vb::Trim(util::TextoCampo(Campo(fila, deLista ? QStringLiteral("IdMoneda") : QStringLiteral("Moneda"))));
        if (moneda == QLatin1String("0")) moneda = QStringLiteral("1");
        exento = Verdadero(Campo(fila, QStringLiteral("Exento")));
        precio = util::TextoAImporte(Campo(fila, columna));
        return true;
      },
      [&] {
        if (faltante || !ModGlobal::Estado().UsaMultiplesMonedas) return true;
        if (moneda == vb::Trim(a.MonedaCpte)) return true;
        if (vb::Val(a.MonedaCpte) > 1) {
          // A voucher in another currency takes the price converted into it: its value in pesos
          // (at its own currency's rate) over the rate of the voucher's currency.
          precio = EnMonedaExtranjera(precio, moneda, a.MonedaCpte, a.fechaCpte);
          return true;
        }
        QString m = moneda;
        const Money cotizacion = ServiciosTotales::Actual().Precios().ObtieneCotizacion(m, a.fechaCpte);
        if (cotizacion > Money()) precio = precio * cotizacion;
        return true;
      },
      [&] {
        if (!faltante && ajustes_.PreciosFinales) precio = precio - util::TextoAImporte(Campo(fila, QStringLiteral("Impuestos")));
        return true;
      },
      // 11. VAT inside the stored price.
      [&] {
        if (faltante) return true;
        auto separa = [&] {
          if (exento) {
            a.TieneIVA = false;
            a.PrecioConIVA = Money();
          } else if (a.ClasePR > 0) {
            a.PrecioConIVA = precio;
            precio = ImporteSinAlicIva(precio, a.TasaIVA);
            a.TieneIVA = true;
          }
        };
        if (!vb::Trim(a.idLista).isEmpty()) {
          if (Verdadero(Campo(fila, QStringLiteral("ConIva"))) && a.ClasePR != 0) separa();
        } else {
          const bool incluye = (a.ClasePR == 2 && ajustes_.Clase2ConIVA) ||
                               (ajustes_.MaestroArticuloConIVA && !EsProgramaCompras() && !gDevolucionProveedor);
          if (incluye) {
            separa();
          } else {
            a.TieneIVA = false;
            a.PrecioConIVA = Money();
          }
        }
        return true;
      },
      // 12. Missing from the list or the master.
      [&] {
        if (!faltante) return true;
        if (vb::Trim(a.idLista).isEmpty()) {
          op.MsgBox(QStringLiteral("El Articulo informado no existe!!!"), ui::vbCritical, kTituloError);
          precio = Money();
          return false;
        }
        if (a.esproveedores && ajustes_.CompraSoloLoDeLista) {
          precio = Money();
          if (!a.SinMensajeError) {
            op.MsgBox(QStringLiteral("El Articulo informado no existe en la lista de precios especificada"),
                      ui::vbQuestion, kTituloAviso);
          }
          return true;
        }
        db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MA_ARTICULOS with(nolock) WHERE IDARTICULO = ") +
                              db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(a.CodArticulo), 25))),
                          rsMaestro);
        if (rsMaestro.State() == ado::adStateClosed || rsMaestro.Eof()) {
          op.MsgBox(QStringLiteral("El Articulo informado no existe!!!"), ui::vbCritical, kTituloError);
          precio = Money();
          return true;
        }
        fila = &rsMaestro;
        if (a.SinMensajeError) {
          precio = Money();
          return true;
        }
        op.MsgBox(QStringLiteral("El Articulo informado no existe en la lista de precios especificada, se tomaran "
                                 "los precios de la lista base"),
                  ui::vbQuestion, kTituloAviso);
        const int decimales =
            static_cast<int>(vb::Val(ModGlobal::Cfg(QStringLiteral("CantidadDecimalesVentas"))));
        precio = Importe(Formatea(util::TextoCampo(Campo(fila, columna)), decimales));
        if (ModGlobal::Estado().UsaMultiplesMonedas) {
          QString m = vb::Trim(util::TextoCampo(Campo(fila, QStringLiteral("Moneda"))));
          if (vb::Val(m) > 1 && !(vb::Val(a.MonedaCpte) > 1)) {
            precio = precio * ServiciosTotales::Actual().Precios().ObtieneCotizacion(m, a.fechaCpte);
          } else if (vb::Val(a.MonedaCpte) > 1 && vb::Val(m) != vb::Val(a.MonedaCpte)) {
            precio = EnMonedaExtranjera(precio, m, a.MonedaCpte, a.fechaCpte);
          }
        }
        return true;
      },
      // 13. Supplier chain.
      [&] {
        if (!a.esproveedores || precio == Money()) return true;
        a.Precio_Lista = precio;
        if (ajustes_.CompraImporteListaBruto) return false;
        for (int col : {C::ListaPrecios50, C::ListaPrecios51, C::ListaPrecios52}) {
          const double pct = g ? Numero(Celda(*g, fr, col)) : 0.0;
          precio = precio - ImportePorcentajeDto(precio, pct);
        }
        const vb::Variant desde = Campo(fila, QStringLiteral("FhDtoDesde"));
        const vb::Variant hasta = Campo(fila, QStringLiteral("FhDtoHasta"));
        bool abierta = EsVacio(desde) && EsVacio(hasta);
        if (EsFecha(desde) && EsFecha(hasta) && Serie(hasta) >= Serie(desde)) {
          abierta = Serie(desde) <= Serie(vb::Variant(ModGlobal::FechaServidor())) &&
                    Serie(hasta) >= Serie(vb::Variant(ModGlobal::FechaServidor()));
        }
        auto pct = [&](const char* n) { return util::TextoANumero(Campo(fila, QString::fromLatin1(n))); };
        if (abierta) {
          for (const char* d : {"Dto4", "Dto5", "Dto6"}) precio = precio - ImportePorcentajeDto(precio, pct(d));
        }
        if (!NoCalculaDescuentos) {
          for (const char* d : {"Dto7", "Dto8", "Dto9"}) precio = precio - ImportePorcentajeDto(precio, pct(d));
        }
        for (const char* r : {"Rec1", "Rec2", "Rec3"}) precio = Dinero(precio.ToDouble() * (1.0 + pct(r) / 100.0));
        if (g) {
          const char* const nombres[] = {"Dto4", "Dto5", "Dto6", "Dto7", "Dto8", "Dto9", "Rec1", "Rec2", "Rec3"};
          const int columnas[] = {C::AuxDto4, C::AuxDto5, C::AuxDto6, C::AuxDto7, C::AuxDto8,
                                  C::AuxDto9, C::AuxRec1, C::AuxRec2, C::AuxRec3};
          for (int i = 0; i < 9; ++i) pon(columnas[i], TextoDoble(pct(nombres[i])));
        }
        return true;
      },
      // 14. Voucher surcharge and packs.
      [&] {
        if (a.MPorcRecargo > 0) {
          precio = precio + ImportePorcentajeDto(precio, a.MPorcRecargo);
          a.PrecioConIVA = a.PrecioConIVA + ImportePorcentajeDto(a.PrecioConIVA, a.MPorcRecargo);
        }
        if (porPack && pack > 1) {
          precio = Dinero(precio.ToDouble() / pack);
          a.PrecioConIVA = Dinero(a.PrecioConIVA.ToDouble() / pack);
        }
        return true;
      },
      // 15. VAT-inclusive supplier price.
      [&] {
        if (a.esproveedores && a.PrecioConIVA == Money() && !exento) a.PrecioConIVA = ImporteConIva(precio, a.TasaIVA);
        return true;
      },
      // 16. Letter C sales.
      [&] {
        if (IgualSinBlancos(a.LetraComprobante, "C") && !a.esproveedores && IgualSinBlancos(a.TipoLista, "V") &&
            a.ClasePR > 0) {
          const double tasa = util::TextoANumero(Campo(fila, QStringLiteral("TasaIVA")));
          ImporteFinalLetraC(precio, a.PrecioConIVA, a.TieneIVA, a.LetraComprobante, tasa, a.ClasePR, exento,
                             a.esproveedores, a.TipoLista);
        }
        return true;
      },
  };
  ModGlobal::CorrerRutina(QStringLiteral("ImporteLista"), pasos);
  db.CierraRecordset(rsLista);
  db.CierraRecordset(rsMaestro);
  return precio;
}

}  // namespace voucher
