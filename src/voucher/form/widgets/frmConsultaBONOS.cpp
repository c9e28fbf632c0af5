#include "voucher/form/widgets/frmConsultaBONOS.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include "common/forms/widgets/EstiloFormulario.h"
#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "platform/ado/Enums.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Operador.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"

namespace voucher {

namespace {

constexpr int kTwips = 15;
constexpr int kEnter = 13;
const QString kTipoPredeterminado = QStringLiteral("   1");

struct ColumnaBonos {
  const char* titulo;
  int letras;  // the width: a run of this many capital X letters
};
constexpr ColumnaBonos kColumnas[] = {{"FECHA", 13}, {"CHEQUERA", 15}, {"CUENTA", 15}, {"NOMBRE", 21},
                                      {"DESDE", 11}, {"HASTA", 11},    {"TOTAL", 10}};
// The sub-item of the book number (IDBONO).
constexpr int kSubItemBono = 1;

// A small picture of the image list: a rounded tile of the colour with a letter on it.
QIcon Tile(const QColor& color, const QString& letra) {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  pintor.setBrush(color);
  pintor.setPen(color.darker(140));
  pintor.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  QFont f = pintor.font();
  f.setPixelSize(11);
  f.setBold(true);
  pintor.setFont(f);
  pintor.setPen(Qt::white);
  pintor.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, letra);
  return QIcon(p);
}

// The error of a step of the load (and, named, of the column layout) in the common database
// error dialog: Retry runs the step again, Ignore goes on with the next one, any other answer
// leaves.
data::Manejador ManejadorCarga(const QString& rutina) {
  return [rutina](const data::ErrorCapturado& error, int) {
    return data::TrasDeRespuesta(
        ModGlobal::Estado().DbDllPrincipal().TratamientoErrores(error.Lib(), data::kBotonesError, rutina));
  };
}

}  // namespace

const QStringList& frmConsultaBONOS::Columnas() {
  static const QStringList titulos = [] {
    QStringList t;
    for (const ColumnaBonos& c : kColumnas) t << QString::fromLatin1(c.titulo);
    return t;
  }();
  return titulos;
}

frmConsultaBONOS::frmConsultaBONOS(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmConsultaBONOS"));
  setWindowTitle(QStringLiteral("Consulta de Chequeras de Bonos"));
  // A fixed single border without minimise or maximise buttons.
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  setFixedSize(7245 / kTwips, 4575 / kTwips);

  ListView1 = new ui::ListView(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setGeometry(0, 0, 7215 / kTwips, 4095 / kTwips);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);  // row texts cannot be edited
  ListView1->setIconSize(QSize(16, 16));
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setGeometry(1320 / kTwips, 4200 / kTwips, 2055 / kTwips, 255 / kTwips + 4);
  CmdCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
  CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
  CmdCancelar->setGeometry(3960 / kTwips, 4200 / kTwips, 2055 / kTwips, 255 / kTwips + 4);
  CmdCancelar->setProperty("Cancel", true);
  // Enter belongs to the list (it accepts there); the buttons take only their own clicks.
  for (QPushButton* b : {CmdAceptar, CmdCancelar}) b->setAutoDefault(false);

  const struct {
    const char* tag;
    QColor color;
    const char* letra;
  } imagenes[] = {{"PR", QColor(0x2f, 0x6f, 0xb3), "P"},  {"Anulado", QColor(0xc0, 0x30, 0x30), "X"},
                  {"Aprobado", QColor(0x2e, 0x8b, 0x3e), "A"}, {"FC", QColor(0x1f, 0x4e, 0x8c), "F"},
                  {"NC", QColor(0x8c, 0x5a, 0x1f), "N"},  {"ND", QColor(0x8c, 0x1f, 0x5a), "D"},
                  {"OT", QColor(0x5a, 0x1f, 0x8c), "O"},  {"Generico", QColor(0x80, 0x80, 0x80), "?"},
                  {"T3", QColor(0x3a, 0x7a, 0x7a), "3"},  {"OC", QColor(0x7a, 0x6a, 0x2a), "C"},
                  {"OCG", QColor(0x6a, 0x6a, 0x2a), "G"}, {"BONO", QColor(0x1f, 0x8c, 0x7a), "B"},
                  {"lt", QColor(0x55, 0x55, 0x99), "L"}};
  for (const auto& i : imagenes) ImageList1.push_back({QString::fromLatin1(i.tag), Tile(i.color, QString::fromLatin1(i.letra))});

  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(ListView1, &ui::ListView::DblClick, this, [this] { ListView1_DblClick(); });
  connect(ListView1, &ui::ListView::KeyDown, this, [this](int& KeyCode, int Shift) { ListView1_KeyDown(KeyCode, Shift); });
  connect(ListView1, &ui::ListView::ColumnClick, this, [this](int columna) { ListView1_ColumnClick(columna); });
}

int frmConsultaBONOS::ObtieneIndiceImagen(const QString& clave) const {
  const QString buscada = vb::Trim(clave);
  int generico = 0;
  for (std::size_t i = 0; i < ImageList1.size(); ++i) {
    const QString tag = vb::Trim(ImageList1[i].Tag);
    if (tag.compare(buscada, Qt::CaseInsensitive) == 0) return static_cast<int>(i) + 1;
    if (generico == 0 && tag.compare(QLatin1String("Generico"), Qt::CaseInsensitive) == 0) generico = static_cast<int>(i) + 1;
  }
  return generico;
}

void frmConsultaBONOS::Encolumnar() {
  ListView1->LimpiaColumnas();
  const QFontMetrics medida(ListView1->font());
  // The first column also holds the row's tick box and picture: its letters come after them.
  const int casilla = ListView1->style()->pixelMetric(QStyle::PM_IndicatorWidth) + ListView1->iconSize().width() + 12;
  std::vector<data::Paso> pasos;
  bool primera = true;
  for (const ColumnaBonos& c : kColumnas) {
    const int extra = primera ? casilla : 0;
    primera = false;
    pasos.push_back([this, &medida, c, extra] {
      ListView1->AgregaColumna(QString::fromLatin1(c.titulo),
                               (medida.horizontalAdvance(QString(c.letras, QLatin1Char('X'))) + extra) * kTwips);
      return true;
    });
  }
  data::CorrerPasos(pasos, ManejadorCarga(QStringLiteral("Encolumnar")));
}

QString frmConsultaBONOS::Sentencia() const {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  QString sql = QStringLiteral(
                    " SELECT FECHACARGA, CUENTA , DESCRIPCIONCUENTA, IDBONO,DESDE, HASTA, TOTAL, ANULADO FROM V_MV_BONOS "
                    "WHERE  IDTIPOBONO=") +
                db.SQLValue(vb::Variant(util::CodigoSQL(vb::Trim(IN_idTipoBONO), 4)));
  if (IN_SoloChequerasPendientes) {
    sql += QStringLiteral(" and  TC is null and idcomprobante is null ");
  } else if (IN_SoloChequerasFacturadas) {
    sql += QStringLiteral(" and not TC is null and not idcomprobante is null ");
  } else {
    sql += QStringLiteral("  ");
  }
  const QString cuenta = vb::Trim(IN_Cuenta);
  sql += cuenta.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" AND cuenta=") + db.SQLValue(vb::Variant(cuenta));
  return sql + QStringLiteral(" ORDER BY IDBONO DESC");
}

void frmConsultaBONOS::Form_Load() {
  const data::Manejador manejador = ManejadorCarga(QString());
  const std::vector<data::Paso> pasos = {
      [this] {
        ListView1->LimpiaFilas();
        ListView1->FijaCheckboxes(true);
        return true;
      },
      [this] {
        Encolumnar();
        return true;
      },
      [this] {
        forms::AplicarEstiloFormulario(this);
        forms::AsignaIconoFormulario(this);
        return true;
      },
      [this] {
        if (vb::Trim(IN_idTipoBONO).isEmpty()) IN_idTipoBONO = kTipoPredeterminado;
        return true;
      },
      [this] {
        // The pending listing wins when both flags are on, here and in the statement.
        if (IN_SoloChequerasPendientes) {
          setWindowTitle(QStringLiteral("Consulta de Chequeras de Bonos Pendientes de Facturar"));
        } else if (IN_SoloChequerasFacturadas) {
          setWindowTitle(QStringLiteral("Consulta de Chequeras de Bonos Facturados"));
        } else {
          setWindowTitle(QStringLiteral("Consulta de Chequeras de Bonos Pendientes y Facturados"));
        }
        return true;
      },
      [this] {
        Llena();
        return true;
      },
  };
  data::CorrerPasos(pasos, manejador);
}

void frmConsultaBONOS::Llena() {
  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  const data::Manejador manejador = ManejadorCarga(QString());
  anulados_.clear();
  ado::Recordset rs;
  const auto texto = [&rs](const char* campo) { return util::TextoCampo(rs.Fields(QString::fromLatin1(campo)).Value()); };
  bool sigue = data::CorrerPaso(
      [&] {
        db.AbrirRecordset(Sentencia(), rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly);
        return true;
      },
      manejador);
  while (sigue && rs.State() == ado::adStateOpen && !rs.Eof()) {
    sigue = data::CorrerPaso(
        [&] {
          const vb::Variant anulado = rs.Fields(QStringLiteral("ANULADO")).Value();
          const bool esAnulado = !anulado.IsNull() && !anulado.IsEmpty() && vb::CBool(anulado);
          const int imagen = ObtieneIndiceImagen(esAnulado ? QStringLiteral("Anulado") : QStringLiteral("BONO"));
          const int fila = ListView1->AgregaFila(texto("FECHACARGA"));
          if (imagen > 0) ListView1->topLevelItem(fila - 1)->setIcon(0, ImageList1[imagen - 1].Picture);
          const char* campos[] = {"IDBONO", "CUENTA", "DESCRIPCIONCUENTA", "DESDE", "HASTA", "TOTAL"};
          int k = 1;
          for (const char* campo : campos) ListView1->FijaSubItem(fila, k++, texto(campo));
          if (esAnulado) {
            anulados_.insert(vb::Trim(ListView1->SubItem(fila, kSubItemBono)));
            for (int c = 1; c <= ListView1->CantidadColumnas(); ++c) ListView1->FijaColor(fila, c, QColor(0xc0, 0x30, 0x30));
          }
          return true;
        },
        manejador);
    if (!sigue) break;
    rs.MoveNext();
    ui::DoEvents();
  }
  db.CierraRecordset(rs);
  // As the list control does, its first row comes selected: Enter on it takes that book.
  if (ListView1->CantidadFilas() > 0) ListView1->Seleccionar(1);
}

void frmConsultaBONOS::CmdAceptar_Click() {
  const QString antes = OUT_NroComprobante;
  const int seleccionada = ListView1->FilaSeleccionada();
  if (seleccionada == 0) {
    OUT_NroComprobante.clear();
    Cierra(QDialog::Accepted);
    return;
  }
  QStringList elegidos;
  for (int fila = 1; fila <= ListView1->CantidadFilas(); ++fila) {
    if (!ListView1->Marcada(fila)) continue;
    const QString bono = ListView1->SubItem(fila, kSubItemBono);
    if (!OUT_NroComprobante.isEmpty()) OUT_NroComprobante += QLatin1Char(',');
    OUT_NroComprobante += bono;
    elegidos << vb::Trim(bono);
  }
  if (OUT_NroComprobante.isEmpty()) {
    OUT_NroComprobante = ListView1->SubItem(seleccionada, kSubItemBono);
    elegidos << vb::Trim(OUT_NroComprobante);
  }
  // An annulled book is not there to be invoiced: the choice is refused and the operator
  // corrects it in the dialog.
  if (IN_SoloChequerasPendientes) {
    QStringList anulados;
    for (const QString& bono : elegidos) {
      if (anulados_.contains(bono)) anulados << bono;
    }
    if (!anulados.isEmpty()) {
      OUT_NroComprobante = antes;
      ui::Operador::Actual().MsgBox(
          (anulados.size() == 1 ? QStringLiteral("La chequera de bonos Nro ") + anulados.front() +
                                      QStringLiteral(" esta anulada, no puede facturarse.")
                                : QStringLiteral("Las chequeras de bonos Nro ") + anulados.join(QStringLiteral(", ")) +
                                      QStringLiteral(" estan anuladas, no pueden facturarse.")),
          ui::vbExclamation, QStringLiteral("Atencion"));
      return;
    }
  }
  Cierra(QDialog::Accepted);
}

void frmConsultaBONOS::CmdCancelar_Click() { Cierra(QDialog::Rejected); }

void frmConsultaBONOS::reject() { CmdCancelar_Click(); }

void frmConsultaBONOS::ListView1_DblClick() { CmdAceptar_Click(); }

void frmConsultaBONOS::ListView1_KeyDown(int& KeyCode, int) {
  if (KeyCode != kEnter) return;
  KeyCode = 0;
  CmdAceptar_Click();
}

void frmConsultaBONOS::ListView1_ColumnClick(int columna) {
  ListView1->FijaOrden(true, columna - 1, !ListView1->Descendente());
}

void frmConsultaBONOS::Form_Unload() {
  ListView1->LimpiaFilas();
  hide();
}

void frmConsultaBONOS::Cierra(int resultado) {
  Form_Unload();
  done(resultado);
}

}  // namespace voucher
