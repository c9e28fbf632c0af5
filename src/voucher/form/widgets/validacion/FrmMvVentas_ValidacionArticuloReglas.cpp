// The rules of an article line that the article cells of the field validation run: the article in
// the header's price list, the exemptions of a line (proforma descriptions, exempt by law), the
// size and colour variants, the lot's dispatch data, the customer's earlier discount; the mark of
// a refused article cell and the letter of the lines. The checks that read the database or the
// voucher are voucher/load's (ChequeosArticulo) over the window's voucher, answered by the window;
// the editor, the variants' window and the dispatch window stay here.
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <functional>

#include "common/sql/Formatos.h"
#include "lookup/maestros/Lecturas.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/ast.h"
#include "voucher/form/servicios/ServiciosArticulo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/load/ChequeosArticulo.h"

namespace voucher {

namespace C = ColArticulos;

namespace {

using vb::Igual;

}  // namespace

bool FrmMvVentas::EsCampoArticulo(const QString& Campo) {
  static const char* const kCampos[] = {"IDARTICULO", "CANTIDAD",  "PorcDtoArticulo", "ARTIMPORTE", "Importe_Ud",
                                        "Impuestos",  "ITC",       "LARGO",           "Espesor",    "Ancho"};
  for (const char* c : kCampos) {
    if (Igual(Campo, c)) return true;
  }
  return false;
}

void FrmMvVentas::MarcaFilaRechazada(const QString& NombreCampo, const QString& Mensaje) {
  if (!MSFlexGrid2) return;
  if (!Igual(NombreCampo, "IDARTICULO") && !Igual(NombreCampo, "IDUNIDAD") && !Igual(NombreCampo, "CANTIDAD")) return;
  if (!(ChkCodigoBarra->isChecked() || Comprobante.CargaSilenciosa)) return;
  const int fila = MSFlexGrid2->Row();
  if (fila < 1 || fila >= MSFlexGrid2->Rows()) return;
  MSFlexGrid2->SetCellFontBold(true);
  MSFlexGrid2->SetTextMatrix(fila, C::Descripcion, Mensaje);
  QApplication::beep();
}

QString FrmMvVentas::LetraLineas(const QString& CondicionIvaCliente, bool Efectiva) {
  const QString letra = ast::LetraComprobante(Comprobante.CondIvaEmpresa, CondicionIvaCliente);
  return Efectiva ? LetraEfectiva(letra) : letra;
}

ChequeosArticulo FrmMvVentas::ChequeosDeArticulo() { return ChequeosArticulo(Cpte(), gCmnCpte(), PreguntasDeCarga()); }

QString FrmMvVentas::ListaDeArticulosValidada() { return ChequeosDeArticulo().ListaDeArticulosValidada(); }

QString FrmMvVentas::ConsultaArticuloEnLista(data::DB_Dll& db, const QString& Codigo, const QString& Lista) {
  return ChequeosArticulo::ConsultaArticuloEnLista(db, Codigo, Lista);
}

QString FrmMvVentas::ConsultaArticulosEnLista(data::DB_Dll& db, const QStringList& Codigos, const QString& Lista) {
  return ChequeosArticulo::ConsultaArticulosEnLista(db, Codigos, Lista);
}

QString FrmMvVentas::ConsultaVariantesTalle(data::DB_Dll& db, const QString& IdArticulo) {
  return ChequeosArticulo::ConsultaVariantesTalle(db, IdArticulo);
}

QString FrmMvVentas::ConsultaVariantesTalles(const QStringList& Codigos) {
  return ChequeosArticulo::ConsultaVariantesTalles(Codigos);
}

QSet<QString> FrmMvVentas::LeeVariantesTalle(const QStringList& Codigos) { return ChequeosArticulo::LeeVariantesTalle(Codigos); }

bool FrmMvVentas::ArticuloEnLista(const QString& Codigo, QString& Mensaje) {
  if (ChequeosDeArticulo().ArticuloEnLista(Codigo, Mensaje)) return true;
  CeldaEscrita();
  txtEdit2->clear();
  return false;
}

// ---- exemptions of a line

void FrmMvVentas::AsignaIvaProformaEspecial(int Linea, const QString& DescripAbrev) {
  ChequeosDeArticulo().AsignaIvaProformaEspecial(Linea, DescripAbrev);
}

void FrmMvVentas::ExentoPorLey(int Linea, const QString& Procedencia, const QString& CondicionIva) {
  ChequeosDeArticulo().ExentoPorLey(Linea, Procedencia, CondicionIva);
}

// ---- the size variants

bool FrmMvVentas::verificaTalle(const QString& IdArticulo) {
  int fila = MSFlexGrid2->Row();
  bool resultado = false;
  const auto paso = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const std::exception&) {
      // The size matrix never refuses: a step that fails is skipped and the next one runs.
    }
  };
  bool hayVariantes = false;
  // The check's read of the voucher's articles with variants answers for this one.
  if (Validacion.ConVariantesTalle) {
    hayVariantes = Validacion.ConVariantesTalle->contains(vb::Trim(IdArticulo));
  } else {
    paso([&] { hayVariantes = ChequeosArticulo::HayVariantesTalle(IdArticulo); });
  }
  if (!hayVariantes) return false;
  ResultadoTalles talles;
  paso([&] {
    talles = ServiciosArticulo::Actual().FrmSexoTalleColor(util::TextoANumero(TextoEditorArticulos()), IdArticulo,
                                                          vb::Trim(TextoCampo(QStringLiteral("IdDeposito"))));
  });
  if (talles.Aceptado) {
    paso([&] { MSFlexGrid2->SetRow(fila); });
    if (talles.CantidadCero) {
      paso([&] {
        CeldaEscrita();
        txtEdit2->setText(QStringLiteral("0"));
        MSFlexGrid2->SetTextMatrix(fila, C::Cantidad, QStringLiteral("0"));
      });
    } else {
      for (const auto& [codigo, cantidad] : talles.Variantes) {
        if (util::TextoAImporte(cantidad) <= vb::Currency()) continue;
        paso([&] {
          if (MSFlexGrid2->Row() >= MSFlexGrid2->Rows() - 1) MSFlexGrid2->SetRows(MSFlexGrid2->Rows() + 1);
          MSFlexGrid2->SetTextMatrix(fila, C::Codigo, codigo);
          MSFlexGrid2->SetRow(fila);
          MSFlexGrid2->SetCol(C::Codigo);
          CeldaEscrita();
          gCmnCpte().TextPropiedades(EditorDe(txtEdit2), C::Codigo);
          txtEdit2->setText(codigo);
          CampoValida(txtEdit2);
        });
        paso([&] { MSFlexGrid2->SetTextMatrix(fila, C::Cantidad, cantidad); });
        resultado = true;
        ++fila;
      }
    }
  }
  paso([&] {
    if (MSFlexGrid2->Row() >= MSFlexGrid2->Rows() - 1) MSFlexGrid2->SetRows(MSFlexGrid2->Rows() + 1);
  });
  return resultado;
}

void FrmMvVentas::ValidaLoteIngreso(const QString& TcLinea, QString& Despacho, QString& Origen, QString& Aduana) {
  const QString lotes = vb::Trim(MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), C::AuxNroLote));
  if (Igual(vb::Trim(TcLinea), "FC") && !lotes.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("El lote de este producto es ") +
                                      MSFlexGrid2->TextMatrix(MSFlexGrid2->Row(), C::AuxNroLote)
                                          .replace(QChar(0xFF), QLatin1Char('|')),
                                  ui::vbInformation | ui::vbOKCancel, QStringLiteral("Atencion"));
    return;
  }
  if (ChkLote->isChecked() || vb::Trim(Despacho).isEmpty()) {
    ServiciosArticulo::Actual().FrmDespacho(Despacho, Origen, Aduana);
  }
}

// ---- the customer's earlier discount

void FrmMvVentas::establecerDescuento(const QString& IdArticulo) { ChequeosDeArticulo().establecerDescuento(IdArticulo); }

}  // namespace voucher
