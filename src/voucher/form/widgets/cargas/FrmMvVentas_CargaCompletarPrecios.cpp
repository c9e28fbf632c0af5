// FrmMvVentas: the price review of lines taken over from a voucher entered earlier (a loaded
// source, a consolidated selection of delivery notes, an order of the customer-specific order
// invoicing). Every article row is priced again from the voucher's list and class as the header
// stands; the rows whose price moved by more than 0.01 are listed to the operator, who decides
// whether the whole grid takes the current prices.
#include <cmath>
#include <optional>

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace voucher {

namespace {

namespace A = ColArticulos;
using vb::Igual;

const QString kEncabezadoDiferencias = QStringLiteral("CODIGO           -  PRECIO ORIGINAL   - P. ACTUAL ");
constexpr double kTolerancia = 0.01;

}  // namespace

void FrmMvVentas::RevisaPreciosOrigen(const QString& TC) {
  if (Inicio.EsRemitoTransferencia || Inicio.EsSoloNotasPedidoCD || !Inicio.RevalorizaRemitos) return;
  // Vouchers in a foreign currency keep their prices.
  const QString moneda = vb::Trim(Comprobante.MonedaCpte);
  if (!moneda.isEmpty() && vb::Val(moneda) > 1) return;
  // Orders of the customer-specific order invoicing keep theirs when it reviews them itself.
  if (Igual(vb::Trim(TC), "NP") && Inicio.FacturacionPedidosMorvel &&
      Igual(ModGlobal::Cfg(QStringLiteral("analizaCambioPreciosNP")), "SI")) {
    return;
  }
  RevisaPreciosLineas(Inicio.TablasCuenta[0]);
}

void FrmMvVentas::AnalizaCambiosDePrecios() { RevisaPreciosLineas(QStringLiteral("V")); }

void FrmMvVentas::RevisaPreciosLineas(const QString& TipoLista) {
  ui::FlexGrid& g = *MSFlexGrid2;
  QString diferencias = kEncabezadoDiferencias;
  bool hayDiferencias = false;
  const QString condicionEmpresa = ModGlobal::Cfg(QStringLiteral("CONDIVA"));
  {
    // Every row's list price is read once, all of them together ahead of the pass: the rows as
    // they are now, since the memo ends with the pass, before the question. (A memo already on
    // belongs to its caller, and stays so.)
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    std::optional<ado::ReadMemoScope> lecturas;
    if (!db.gCnn.ReadMemo()) lecturas.emplace(db.gCnn);
    const QString lista = vb::Trim(TextoCampo(QStringLiteral("IDLISTA")));
    if (!lista.isEmpty()) {
      QStringList codigos;
      for (int r = 1; r < g.Rows(); ++r) codigos << g.TextMatrix(r, A::Codigo);
      db.LeeAdelantado({}, {clsTotales::LecturasPreciosLista(db, codigos, lista, TipoLista)});
    }
    for (int r = 1; r <= g.Rows() - 1; ++r) {
      const QString codigo = g.TextMatrix(r, A::Codigo);
      if (vb::Trim(codigo).isEmpty()) continue;
      clsTotales::ArgumentosLista a;
      a.idLista = lista;
      a.ClasePR = static_cast<std::int16_t>(vb::CInt(vb::Variant(util::TextoAImporte(vb::Trim(TextoCampo(QStringLiteral("CLASEPR")))))));
      a.CodArticulo = codigo;
      a.TipoLista = TipoLista;
      a.TasaIVA = util::TextoANumero(g.TextMatrix(r, A::IVA));
      a.fechaCpte = TextoCampo(QStringLiteral("Fecha"));
      a.MPorcRecargo = util::TextoAImporte(TextoCampo(QStringLiteral("PorcRecargo"))).ToDouble();
      a.MonedaCpte = Comprobante.MonedaCpte;
      a.LetraComprobante = vb::Trim(TextoCampo(QStringLiteral("LETRA"))).toUpper();
      const vb::Currency sinIva = Totales().ImporteLista(a);
      // A list with VAT on a "B" voucher compares the prices with VAT; every other case those without.
      const bool conIva = a.TieneIVA && ast::LetraComprobante(condicionEmpresa, TextoCampo(QStringLiteral("CONDICIONIVA"))) ==
                                            QLatin1String("B");
      const int columna = conIva ? A::AuxPrecioConIVA : A::AuxPrecioSinIVA;
      const vb::Currency actual = conIva ? a.PrecioConIVA : sinIva;
      const vb::Currency enLinea = util::TextoAImporte(g.TextMatrix(r, columna));
      if (std::abs((actual - enLinea).ToDouble()) <= kTolerancia) continue;
      hayDiferencias = true;
      diferencias += QStringLiteral("\r\n") + util::TextoAncho(vb::Trim(codigo), 25) + QStringLiteral(" ") +
                     util::AlineaDerecha(g.TextMatrix(r, columna), 15) + QStringLiteral("  ") +
                     util::AlineaDerecha(vb::CStr(vb::Variant(actual)), 15);
    }
  }
  if (!hayDiferencias) return;
  const int respuesta = ui::Operador::Actual().MsgBox(
      QStringLiteral("Se detectaron diferencias de precios (entre la fecha de carga del comprobante y la fecha actual); en "
                     "los siguientes articulos\r\n") +
          diferencias + QStringLiteral("\r\n-DESEA QUE EL SISTEMA ACTUALICE A LOS PRECIOS ACTUALES"),
      ui::vbYesNo | ui::vbQuestion, QStringLiteral("Atencion"));
  if (respuesta != ui::vbYes) return;
  int clase = vb::CInt(vb::Variant(vb::Val(TextoCampo(QStringLiteral("CLASEPR")))));
  TotalizarDetalleArticulos(true, clase, util::CodigoSQL(TextoCampo(QStringLiteral("IDLISTA")), 4));
}

}  // namespace voucher
