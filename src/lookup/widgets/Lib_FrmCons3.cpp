#include "lookup/widgets/Lib_FrmCons3.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "data/DB_Dll.h"
#include "data/Pasos.h"
#include "data/ServiciosDatos.h"
#include "lookup/Acceso.h"
#include "lookup/BusquedaConsulta.h"
#include "lookup/MascaraConsultas.h"
#include "lookup/MenuExes.h"
#include "platform/ado/Enums.h"
#include "platform/ui/Operador.h"
#include "platform/ui/Teclas.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/Errores.h"
#include "session/ModGlobal.h"

namespace lookup {

namespace {

constexpr double kTwips = 15.0;
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwips)); }

// The caption that heads a column the query left under the suite's own field name (a lookup's
// fixed query, the query masks of the lookups by description): the master tables' code and
// description fields, and the voucher fields the lists show, read as the operator reads them.
// A column the query captions itself ("... AS [Razon Social]") keeps that caption.
QString RotuloDeCampo(const QString& campo) {
  static const struct {
    const char* campo;
    const char* rotulo;
  } kRotulos[] = {
      {"IDARTICULO", "Código"},   {"CODIGO", "Código"},        {"IDTAREA", "Código"},
      {"IDVENDEDOR", "Código"},   {"IDTECNICO", "Código"},     {"IDDEPOSITO", "Código"},
      {"IDLISTA", "Código"},      {"IDUNIDAD", "Código"},      {"IDTIPO", "Código"},
      {"IDCOND_CPRA_VTA", "Código"}, {"DESCRIPCION", "Descripción"}, {"RAZON_SOCIAL", "Razón Social"},
      {"NOMBRE", "Nombre"},       {"CONTACTO", "Contacto"},    {"DOMICILIO", "Domicilio"},
      {"LOCALIDAD", "Localidad"}, {"TELEFONO", "Teléfono"},    {"SUCURSAL", "Sucursal"},
      {"FECHA", "Fecha"},         {"CUENTA", "Cuenta"},        {"IMPORTE", "Importe"},
      {"IDCOMPROBANTE", "Comprobante"}, {"COMPROBANTE", "Comprobante"}, {"STOCK", "Stock"},
      {"COSTO", "Costo"},         {"CANTIDADDIAS", "Días"},    {"NOMBRE_Y_APELLIDO", "Nombre y Apellido"},
  };
  const QString nombre = campo.trimmed();
  for (const auto& r : kRotulos)
    if (nombre.compare(QLatin1String(r.campo), Qt::CaseInsensitive) == 0) return QString::fromUtf8(r.rotulo);
  return campo;
}
double Tw(int px) { return px * kTwips; }

bool Contiene(const QString& t, const char* que) { return t.contains(QLatin1String(que), Qt::CaseInsensitive); }
bool EsNumerico(int tipo) { return tipo == ado::adCurrency || tipo == ado::adNumeric || tipo == ado::adInteger; }

// A VB colour (&HBBGGRR) as a Qt colour; invalid when the value is no colour.
QColor ColorVB(const vb::Variant& v) {
  bool ok = true;
  long long n = 0;
  if (v.IsText()) {
    const QString t = vb::Trim(v.AsString());
    if (t.isEmpty()) return {};
    n = t.toLongLong(&ok);
    if (!ok) return {};
  } else if (v.IsNumeric()) {
    n = static_cast<long long>(v.AsDouble());
  } else {
    return {};
  }
  if (n < 0 || n > 0xFFFFFF) return {};
  return QColor(static_cast<int>(n & 0xFF), static_cast<int>((n >> 8) & 0xFF), static_cast<int>((n >> 16) & 0xFF));
}

bool EnBlanco(const vb::Variant& v) {
  return v.IsEmpty() || v.IsNull() || (v.IsText() && vb::Trim(v.AsString()).isEmpty());
}

QPushButton* Boton(QWidget* padre, const QString& texto, int x, int y, int w, int h) {
  auto* b = new QPushButton(texto, padre);
  b->setGeometry(Px(x), Px(y), Px(w), Px(h));
  b->setAutoDefault(false);
  return b;
}

int AnchoPantalla() {
  const QScreen* s = QGuiApplication::primaryScreen();
  return s ? static_cast<int>(Tw(s->availableGeometry().width())) : 19200;
}

}  // namespace

Lib_FrmCons3::Lib_FrmCons3(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Lib_FrmCons3"));
  setWindowTitle(QStringLiteral("Consulta..."));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  resize(Px(7260), Px(6255 - 450));

  Label1 = new QLabel(QStringLiteral("CONSULTA"), this);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setAutoFillBackground(true);
  QPalette pl = Label1->palette();
  pl.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0x80));
  Label1->setPalette(pl);
  Label1->setGeometry(0, 0, Px(7215), Px(375));
  QFont calibri(QStringLiteral("Calibri"));
  calibri.setPointSizeF(8.25);
  CmdNuevo = Boton(this, QStringLiteral("N&uevo"), 0, 0, 1095, 375);
  CmdTodos = Boton(this, QStringLiteral("&Marcar"), 1080, 0, 1095, 375);
  CmdConfigurar = Boton(this, QStringLiteral("Co&nfigurar"), 2160, 0, 1095, 375);
  for (QPushButton* b : {CmdNuevo, CmdTodos, CmdConfigurar}) b->setFont(calibri);

  picFields = new QWidget(this);
  picFields->setGeometry(0, Px(360), Px(7200), Px(4695));
  ListView1 = new ui::ListView(picFields);
  ListView1->setGeometry(0, Px(360), Px(7335), Px(4335));
  ListView1->installEventFilter(this);
  MSFlexGrid1 = new ui::FlexGridView(picFields);
  MSFlexGrid1->setGeometry(0, Px(3000), Px(5000), Px(1500));
  MSFlexGrid1->hide();
  Caja(0);

  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setGeometry(0, Px(5160), Px(7215), Px(255));
  HScroll1->setSingleStep(480);
  HScroll1->setPageStep(480);

  Frame1 = new QWidget(this);
  Frame1->setGeometry(Px(120), Px(5400), Px(7200), Px(735));
  CmdAceptar = Boton(Frame1, QStringLiteral("&Aceptar"), 323, 120, 1695, 495);
  CmdCancelar = Boton(Frame1, QStringLiteral("&Cancelar"), 2760, 120, 1695, 495);
  CmdNueva = Boton(Frame1, QStringLiteral("&Nueva Busqueda"), 5160, 120, 1695, 495);
  CmdAceptar->setDefault(true);
  CmdAceptar->setAutoDefault(true);

  connect(CmdNuevo, &QPushButton::clicked, this, [this] { CmdNuevo_Click(); });
  connect(CmdTodos, &QPushButton::clicked, this, [this] { CmdTodos_Click(); });
  connect(CmdConfigurar, &QPushButton::clicked, this, [this] { CmdConfigurar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
  connect(CmdNueva, &QPushButton::clicked, this, [this] { CmdNueva_Click(); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
  connect(ListView1, &ui::ListView::ColumnClick, this, [this](int c) { ListView1_ColumnClick(c); });
  connect(ListView1, &ui::ListView::ItemClick, this, [this](int f) { ListView1_ItemClick(f); });
  connect(ListView1, &ui::ListView::DblClick, this, [this] { ListView1_DblClick(); });
  connect(ListView1, &ui::ListView::KeyDown, this, [this](int& k, int s) { ListView1_KeyDown(k, s); });
  connect(MSFlexGrid1, &ui::FlexGridView::DblClick, this, [this] { MSFlexGrid1_DblClick(); });
  connect(MSFlexGrid1, &ui::FlexGridView::KeyPress, this, [this](int& k) { MSFlexGrid1_KeyPress(k); });
}

Lib_FrmCons3::~Lib_FrmCons3() = default;

QComboBox* Lib_FrmCons3::Caja(int Index) {
  while (static_cast<int>(CmbSearch.size()) <= Index) {
    const int i = static_cast<int>(CmbSearch.size());
    auto* c = new QComboBox(picFields);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
    c->setGeometry(0, 0, Px(1815), Px(315));
    c->installEventFilter(this);
    c->lineEdit()->installEventFilter(this);
    if (i > 0) QWidget::setTabOrder(CmbSearch.back(), c);
    connect(c, &QComboBox::editTextChanged, this, [this, i] { CmbSearch_Change(i); });
    CmbSearch.push_back(c);
    DataField << (i == 0 ? QStringLiteral("IdArticulo") : QString());
  }
  return CmbSearch[static_cast<size_t>(Index)];
}

// ---- Loading -----------------------------------------------------------------------------------

void Lib_FrmCons3::Form_Load() {
  cargando_ = true;
  ado::Recordset rs;
  bool conQuery = true;
  bool abierto = false;
  const data::FinPasos fin = ModGlobal::CorrerRutina(
      QStringLiteral("FORM_LOAD"),
      {[&] {
         ConImagen = vb::Trim(ModGlobal::Cfg(QStringLiteral("ConsultaArticuloConImagen"))).compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
         return true;
       },
       [&] {
         EsConsultaArticulos = Contiene(sql, "articulos");
         Valores = QStringList();
         Cantidades = QList<vb::Variant>();
         ListView1->LimpiaFilas();
         QFont f = ListView1->font();
         f.setBold(true);
         f.setPointSize(10);
         ListView1->setFont(f);
         conQuery = !vb::Trim(sql).isEmpty();
         return conQuery;
       },
       [&] {
         sql += QLatin1Char(' ');
         TablaConsulta = TablaDeConsulta(sql);
         if (SqlInicial.isEmpty()) SqlInicial = sql;
         SqlSinOrden = sql;
         return true;
       },
       [&] {
         Db().AbrirRecordset(sql, rs, UsarUDBC && data::SesionDatos::Actual().DbDllEstadistica
                                          ? &data::SesionDatos::Actual().DbDllEstadistica->gCnn
                                          : nullptr);
         abierto = rs.State() != ado::adStateClosed;
         return true;
       },
       [&] {
         ListView1->FijaCheckboxes(CheckBoxes);
         return true;
       },
       [&] {
         if (abierto) Encolumnar(rs);
         return true;
       },
       [&] {
         if (abierto) Leer(rs);
         return true;
       },
       [&] {
         AnchoPorValores();
         return true;
       },
       [&] {
         if (OrdenarPorLwv) ListView1->FijaOrden(true, ListView1->ClaveOrden(), ListView1->Descendente());
         return true;
       },
       [&] {
         if (!vb::Trim(FiltroInicial).isEmpty()) Caja(0)->setEditText(FiltroInicial);
         return true;
       },
       [&] {
         if (abierto) Db().CierraRecordset(rs);
         return true;
       },
       [&] {
         LeeAnchosColumnas();
         return true;
       },
       [&] {
         CalcularAncho();
         return true;
       }});
  (void)fin;
  bool a = true, b = false;
  // The common look is given at the end of every load, also one that stopped or was abandoned.
  data::IgnoraErrores([&] { data::ServiciosDatos::Actual().Generales().AplicarEstiloFormulario(this, a, b); });
  cargando_ = false;
}

void Lib_FrmCons3::Encolumnar(ado::Recordset& rs) {
  ListView1->LimpiaColumnas();
  columnasSinTamano_.clear();
  columnaDeCampo_.assign(static_cast<size_t>(rs.Fields().Count()), -1);
  const bool articulos = Contiene(sql, "V_MA_ARTICULOS") || Contiene(sql, "STK_MA_ARTICULOS");
  const QFontMetrics fm(font());
  try {
    for (int b = 0; b < rs.Fields().Count(); ++b) {
      ado::Field f = rs.Fields(b);
      const QString nombre = f.Name();
      if (ConImagen && EsConsultaArticulos && nombre.compare(QLatin1String("RutaImagen"), Qt::CaseInsensitive) == 0) continue;
      int n = f.DefinedSize();
      if (EsNumerico(f.Type())) n = 16;
      if (nombre.compare(QLatin1String("idtropa"), Qt::CaseInsensitive) == 0 ||
          nombre.compare(QLatin1String("idPlanillaMatanza"), Qt::CaseInsensitive) == 0) {
        n = 12;
      }
      if (nombre.compare(QLatin1String("idCOMPROBANTE"), Qt::CaseInsensitive) == 0) n = 18;
      // A column whose size the engine does not give (an expression; a view's column on an engine
      // that keeps the length on the table alone) is sized after reading, to its longest value.
      const bool sinTamano = n <= 0;
      if (sinTamano) n = 20;
      const int columna = ListView1->CantidadColumnas();
      QComboBox* caja = Caja(columna);
      DataField[columna] = nombre;
      caja->setVisible(true);
      if (n >= 60) n = 60;
      QString titulo = RotuloDeCampo(nombre);
      if (articulos) {
        const QString mayus = nombre.toUpper();
        if (mayus.size() == 7 && mayus.startsWith(QLatin1String("PRECIO")) && mayus[6] >= QLatin1Char('1') &&
            mayus[6] <= QLatin1Char('8')) {
          titulo = ModGlobal::Cfg(QStringLiteral("NOM_PCLASE") + mayus.mid(6));
        }
      } else if (ValoresDefault.compare(QLatin1String("@10"), Qt::CaseInsensitive) == 0) {
        n += 10;
      }
      ListView1->AgregaColumna(titulo, Tw(fm.horizontalAdvance(QString(n, QLatin1Char('X')))));
      columnaDeCampo_[static_cast<size_t>(b)] = ListView1->CantidadColumnas();
      if (sinTamano) columnasSinTamano_.push_back(ListView1->CantidadColumnas());
    }
  } catch (const std::exception& e) {
    ui::Operador::Actual().MsgBox(QString::fromUtf8(e.what()));
  }
  for (size_t i = static_cast<size_t>(ListView1->CantidadColumnas()); i < CmbSearch.size(); ++i) CmbSearch[i]->hide();
}

// The columns without a size of their own take the room of their longest value or of their
// title as the list shows them, up to the 60 capital letters "X" of any column.
void Lib_FrmCons3::AnchoPorValores() {
  const QFontMetrics lista(ListView1->font());
  const int tope = QFontMetrics(font()).horizontalAdvance(QString(60, QLatin1Char('X')));
  for (const int columna : columnasSinTamano_) {
    int ancho = lista.horizontalAdvance(ListView1->TextoColumna(columna));
    for (int fila = 1; fila <= ListView1->CantidadFilas(); ++fila) {
      const QString texto = columna == 1 ? ListView1->Texto(fila) : ListView1->SubItem(fila, columna - 1);
      ancho = std::max(ancho, lista.horizontalAdvance(texto));
    }
    ancho = std::min(ancho + 2 * lista.horizontalAdvance(QLatin1Char('X')), tope);
    ListView1->FijaAnchoColumna(columna, Tw(ancho));
  }
}

void Lib_FrmCons3::Leer(ado::Recordset& rs) {
  if (rs.Eof() && rs.Bof()) return;
  ado::Fields& campos = rs.Fields();
  const int cuantos = campos.Count();
  std::vector<int> tipos(static_cast<size_t>(cuantos));
  std::vector<bool> fijo(static_cast<size_t>(cuantos));
  for (int i = 0; i < cuantos; ++i) {
    tipos[static_cast<size_t>(i)] = campos.Item(i).Type();
    fijo[static_cast<size_t>(i)] = EsNumerico(tipos[static_cast<size_t>(i)]) ||
                                   campos.Item(i).Name().compare(QLatin1String("idPlanillaMatanza"), Qt::CaseInsensitive) == 0;
  }
  const int iPunto = campos.IndexOf(QStringLiteral("PUNTOPEDIDO"));
  const int iStock = campos.IndexOf(QStringLiteral("Stock"));
  const int iArticulo = campos.IndexOf(QStringLiteral("IdArticulo"));
  const int iDevuelto = CampoDevuelto.isEmpty() ? -1 : campos.IndexOf(vb::Trim(CampoDevuelto));
  const bool colorea = EsConsultaArticulos && MuestraStock.compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
  const bool soloConImagen = ConImagen && EsConsultaArticulos;
  auto texto = [&](int i) {
    const QString t = util::TextoCampo(campos.Item(i).Value());
    return fijo[static_cast<size_t>(i)] ? util::AlineaDerecha(t, 12) : t;
  };
  ListView1->setUpdatesEnabled(false);
  while (!rs.Eof()) {
    data::CorrerPaso(
        [&] {
          if (soloConImagen && iArticulo >= 0 && vb::Trim(util::TextoCampo(campos.Item(iArticulo).Value())).isEmpty()) {
            return true;
          }
          vb::Variant color;
          if (EsConsultaArticulos && iPunto >= 0 && iStock >= 0) {
            const vb::Currency p = util::TextoAImporte(campos.Item(iPunto).Value());
            const vb::Currency s = util::TextoAImporte(campos.Item(iStock).Value());
            const vb::Currency cero;
            if (p == cero && s > cero) {
              color = StkNivel1;
            } else if (p > cero && s > p) {
              color = StkNivel2;
            } else if (p > cero && s < p) {
              color = StkNivel3;
            } else {
              color = StkNivel4;
            }
          }
          const int fila = ListView1->AgregaFila(fijo[0] ? texto(0) : vb::Trim(texto(0)));
          if (CheckBoxes && iDevuelto >= 0) {
            const QString v = vb::Trim(util::TextoCampo(campos.Item(iDevuelto).Value()));
            if (ValoresDefault.contains(v, Qt::CaseInsensitive)) ListView1->Marcar(fila, true);
          }
          const QColor qc = colorea && !EnBlanco(color) ? ColorVB(color) : QColor();
          if (qc.isValid()) {
            ListView1->FijaNegrita(fila, 1, true);
            ListView1->FijaColor(fila, 1, qc);
          }
          for (int i = 1; i < cuantos; ++i) {
            const int columna = columnaDeCampo_[static_cast<size_t>(i)];
            if (columna < 0) continue;
            ListView1->FijaSubItem(fila, columna - 1, texto(i));
            if (qc.isValid()) {
              ListView1->FijaNegrita(fila, columna, true);
              ListView1->FijaColor(fila, columna, qc);
            }
          }
          return true;
        },
        ModGlobal::ManejadorError(QStringLiteral("FORM_LOAD")));
    rs.MoveNext();
  }
  ListView1->setUpdatesEnabled(true);
}

void Lib_FrmCons3::CalcularAncho() {
  double W = 0;
  data::IgnoraErrores([&] {
    for (int i = 1; i <= ListView1->CantidadColumnas(); ++i) {
      QComboBox* c = Caja(i - 1);
      c->setGeometry(Px(ListView1->IzquierdaColumna(i)), 0, std::max(1, Px(ListView1->AnchoColumna(i) - 50)), Px(315));
      W += ListView1->AnchoColumna(i);
    }
  });
  data::IgnoraErrores([&] {
    ListView1->resize(Px(W + 360), ListView1->height());
    picFields->resize(Px(std::round(W) + 360), picFields->height());
    HScroll1->resize(Px(W), HScroll1->height());
    const double ancho = Tw(picFields->width());
    HScroll1->setMaximum(ancho > 32700 ? 32700 : static_cast<int>(std::lround((ancho + 480) * 0.6)));
    const double lista = Tw(ListView1->width());
    const double pantalla = AnchoPantalla();
    // Never so narrow that the title strip's caption or the bottom buttons would be covered.
    const int titulo = CmdConfigurar->geometry().right() + Label1->fontMetrics().horizontalAdvance(Label1->text()) + Px(480);
    const int botones = CmdAceptar->width() + CmdCancelar->width() + CmdNueva->width() + Px(600);
    resize(std::max({Px(lista + 360 >= pantalla ? pantalla - 480 : lista + 280), titulo, botones}), height());
  });
  Form_Resize();
}

void Lib_FrmCons3::Form_Resize() {
  const double H = Tw(height()) + 450;  // the window's outer height, title bar included
  const double Wv = Tw(width());
  const double hFrame = 735;
  data::IgnoraErrores([&] {
    const double hPic = H - hFrame - 480;
    picFields->resize(std::max(Px(Wv - 120), picFields->width()), Px(hPic));
    ListView1->resize(std::max(Px(Tw(picFields->width()) - 20), ListView1->width()), Px(hPic - hFrame - 600 + 360));
    Frame1->setGeometry(0, Px(H - hFrame - 520), Px(Wv), Px(hFrame));
    HScroll1->setGeometry(0, Px(hPic - 255 - 120 + 360), Px(Wv - 120), Px(255));
    const double wFrame = Wv;
    CmdAceptar->move(Px(100), CmdAceptar->y());
    CmdCancelar->move(Px((wFrame - Tw(CmdCancelar->width())) / 2), CmdCancelar->y());
    CmdNueva->move(Px(wFrame - (Tw(CmdCancelar->width()) + 150)), CmdNueva->y());
    if (CmdNueva->isHidden()) {
      if (Tw(CmdAceptar->width()) + Tw(CmdCancelar->width()) + 400 > wFrame) {
        CmdAceptar->resize(CmdAceptar->width() / 2, CmdAceptar->height());
        CmdCancelar->resize(CmdAceptar->width(), CmdCancelar->height());
        CmdAceptar->move(Px(100), CmdAceptar->y());
        CmdCancelar->move(Px(wFrame - (Tw(CmdCancelar->width()) + 150)), CmdCancelar->y());
        CmdNueva->move(CmdCancelar->x(), CmdNueva->y());
      } else {
        CmdCancelar->move(CmdNueva->x(), CmdCancelar->y());
      }
    }
    Label1->resize(std::max(1, ListView1->width() - CmdNuevo->width()), Label1->height());
    Label1->move(CmdNuevo->width(), 0);
    // The title is centred in the part of the strip that the buttons leave free.
    const int cubierto = std::max(0, CmdConfigurar->geometry().right() + 1 - Label1->x());
    Label1->setContentsMargins(std::min(cubierto, std::max(0, Label1->width() - 1)), 0, 0, 0);
  });
}

void Lib_FrmCons3::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

void Lib_FrmCons3::Form_Unload() {
  UsarUDBC = false;
  try {
    if (GrabarCfg) GrabaAnchosColumnas();
  } catch (const std::exception& e) {
    ui::Operador::Actual().MsgBox(QString::fromUtf8(e.what()), ui::vbCritical, QStringLiteral("Aviso al Operador"));
  }
  ListView1->LimpiaFilas();
}

// ---- The widths file ---------------------------------------------------------------------------

void Lib_FrmCons3::LeeAnchosColumnas() {
  const QString carpeta = CarpetaConsultas();
  if (!QFile::exists(RutaEnDisco(carpeta + kArchivoAnchos))) return;
  if (TablaConsulta.compare(QLatin1String("Stk_ma_articulos"), Qt::CaseInsensitive) == 0) {
    TablaConsulta = QStringLiteral("VT_MA_ARTICULOS");
  }
  for (const QString& texto : AnchosDeTabla(carpeta, TablaConsulta)) {
    const std::vector<double> anchos = LeeAnchos(texto, ListView1->CantidadColumnas());
    for (size_t i = 0; i < anchos.size(); ++i) {
      const int columna = static_cast<int>(i) + 1;
      ListView1->FijaAnchoColumna(columna, anchos[i]);
      Caja(columna - 1)->setGeometry(Px(ListView1->IzquierdaColumna(columna)), 0, Px(anchos[i]), Px(315));
    }
  }
}

void Lib_FrmCons3::GrabaAnchosColumnas() {
  if (!GrabarCfg) return;
  std::vector<double> anchos;
  for (int i = 1; i <= ListView1->CantidadColumnas(); ++i) anchos.push_back(ListView1->AnchoColumna(i));
  GrabaAnchosConsulta(CarpetaConsultas(), TablaConsulta, TextoAnchos(anchos));
}

// ---- Option lists ------------------------------------------------------------------------------

void Lib_FrmCons3::PreparaOpciones(const QString& Titulo, bool ConChecks) {
  sql.clear();
  Form_Load();
  setWindowTitle(Titulo);
  CmdNueva->hide();
  OrdenarPorLwv = true;
  sql.clear();
  gConnString.clear();
  CampoDevuelto = Titulo;
  CheckBoxes = ConChecks;
  ListView1->FijaCheckboxes(ConChecks);
  ListView1->LimpiaColumnas();
  ListView1->AgregaColumna(Titulo, Tw(ListView1->width()));
  Caja(0)->setGeometry(0, 0, ListView1->width(), Px(315));
  Caja(0)->show();
}

void Lib_FrmCons3::AgregaOpcion(const QString& Texto, bool Marcada) {
  const int fila = ListView1->AgregaFila(Texto);
  if (Marcada) ListView1->Marcar(fila, true);
}

void Lib_FrmCons3::AnchoOpciones(int Caracteres) {
  const double ancho = Caracteres * 120.0;
  const double pantalla = AnchoPantalla();
  resize(Px(ancho < pantalla ? ancho : pantalla), height());
  ListView1->resize(Px(Tw(width()) - 140), ListView1->height());
  ListView1->FijaAnchoColumna(1, Tw(ListView1->width()) - 60);
  Caja(0)->setGeometry(0, 0, ListView1->width(), Px(315));
  Form_Resize();
}

// ---- Commands ----------------------------------------------------------------------------------

void Lib_FrmCons3::CmbSearch_GotFocus(int Index) {
  IndiceBusqueda = Index;
  QPalette p = Caja(Index)->palette();
  p.setColor(QPalette::Base, QColor(0x00, 0xFF, 0xFF));
  Caja(Index)->setPalette(p);
}

void Lib_FrmCons3::CmbSearch_LostFocus(int Index) {
  QPalette p = Caja(Index)->palette();
  p.setColor(QPalette::Base, Qt::white);
  Caja(Index)->setPalette(p);
}

void Lib_FrmCons3::CmbSearch_KeyDown(int Index, int& KeyCode, int) {
  if (KeyCode == ui::vbKeyF1 + 4) {
    // Errors of single steps are ignored; the requery reports its own.
    data::IgnoraErrores([&] { SeparaOrden(sql, SqlSinOrden, SqlOrden); });
    QString columna = DataField.value(Index);
    data::IgnoraErrores([&] {
      if (!columna.contains(QLatin1Char('.'))) columna = PrefijoColumnaArticulos(SqlSinOrden) + columna;
    });
    QString texto = Caja(Index)->currentText();
    const QString patron = PatronBusqueda(texto, CfgUsaConsultaLIKE);
    if (!CfgUsaConsultaLIKE) Caja(Index)->setEditText(texto);
    data::IgnoraErrores([&] { sql = AgregaCondicionLike(sql, SqlSinOrden, SqlOrden, columna, patron); });
    Caja(Index)->setEditText(QString());
    SqlSinOrden = sql;
    Form_Load();
    KeyCode = 0;
    return;
  }
  if (KeyCode == ui::vbKeyDown || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyPageDown || KeyCode == ui::vbKeyPageUp) {
    int k = KeyCode;
    ListView1_KeyDown(k, 0);
    ListView1->setFocus();
    QKeyEvent e(QEvent::KeyPress, KeyCode == ui::vbKeyDown ? Qt::Key_Down : KeyCode == ui::vbKeyUp ? Qt::Key_Up
                                  : KeyCode == ui::vbKeyPageDown ? Qt::Key_PageDown : Qt::Key_PageUp,
                Qt::NoModifier);
    QApplication::sendEvent(ListView1, &e);
    KeyCode = 0;
  }
}

void Lib_FrmCons3::CmbSearch_Change(int Index) {
  data::IgnoraErrores([&] {
    const long fila = Busqueda(Index, vb::Trim(Caja(Index)->currentText()));
    if (fila > 0) {
      ListView1->Seleccionar(static_cast<int>(fila));
      ListView1->AseguraVisible(static_cast<int>(fila));
    }
  });
}

void Lib_FrmCons3::CmdNueva_Click() {
  data::IgnoraErrores([&] {
    sql = SqlInicial;
    Form_Load();
    Caja(0)->setFocus();
  });
}

void Lib_FrmCons3::OrdenarPorFecha(const QString& Cual) {
  const QString guardado = sql;
  if (!sql.contains(QLatin1String("order"), Qt::CaseInsensitive)) {
    ListView1->FijaOrden(false, 0, false);
    OrdenarPorLwv = false;
    sql += QStringLiteral(" order by ") + Cual;
    if (Cual.compare(QLatin1String("fechaDte"), Qt::CaseInsensitive) == 0 ||
        Cual.compare(QLatin1String("fechahorafinromaneo"), Qt::CaseInsensitive) == 0) {
      sql += QStringLiteral(" desc ");
    }
  }
  Form_Load();
  sql = guardado;
}

void Lib_FrmCons3::CmdTodos_Click() {
  for (int i = 1; i <= ListView1->CantidadFilas(); ++i) ListView1->Marcar(i, !ListView1->Marcada(i));
}

void Lib_FrmCons3::CmdCancelar_Click() {
  ValorDevuelto = QString();
  CmpsDevueltos.reset();
  Valores.reset();
  QDialog::done(QDialog::Rejected);
}

void Lib_FrmCons3::reject() { CmdCancelar_Click(); }

void Lib_FrmCons3::CmdNuevo_Click() {
  const QString t = vb::Trim(TablaConsulta);
  auto es = [&](const char* n) { return vb::Igual(t, n); };
  QString programa = kProgramaTablasGenerales;
  QString parametro = TablaConsulta;
  if (es("VT_CLIENTES")) {
    programa = kProgramaCuentas;
    parametro = QStringLiteral("1");
  } else if (es("VT_PROVEEDORES")) {
    programa = kProgramaCuentas;
    parametro = QStringLiteral("0");
  } else if (es("V_TA_Tecnicos")) {
    programa = kProgramaTecnicos;
    parametro.clear();
  } else if (es("V_TA_VENDEDORES")) {
    programa = kProgramaVendedores;
    parametro.clear();
  } else if (es("V_MA_ARTICULOS") || es("VT_MA_ARTICULOS")) {
    programa = kProgramaArticulos;
    parametro.clear();
  }
  std::int64_t proceso = 0;
  ModGlobal::MenuExes(QStringLiteral("SHELL:") + programa, parametro, proceso);
}

void Lib_FrmCons3::CmdConfigurar_Click() {
  std::int64_t proceso = 0;
  ModGlobal::MenuExes(QStringLiteral("SHELL:") + kProgramaConsultas, QStringLiteral("*") + TablaConsulta, proceso);
}

void Lib_FrmCons3::Form_KeyDown(int& KeyCode, int) {
  if (KeyCode != ui::vbKeyF1 + 11 || !EsConsultaArticulos) return;
  KeyCode = 0;
  const int fila = ListView1->FilaSeleccionada();
  if (fila <= 0) return;
  const QString codigo = ValorColumna(fila, QStringLiteral("idarticulo"));
  const QString descripcion = ValorColumna(fila, QStringLiteral("Descripcion"));
  const int r = ui::Operador::Actual().MsgBox(QStringLiteral("Desea informar el articulo ") + vb::Trim(codigo) +
                                                  QLatin1Char(' ') + vb::Trim(descripcion) +
                                                  QStringLiteral("\r\ncomo un faltante de stock?"),
                                              ui::vbQuestion + ui::vbYesNo, QStringLiteral("Atención!"));
  if (r != ui::vbYes) return;
  data::DB_Dll& db = Db();
  const QString ahora = vb::Clock::Actual().Now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  db.EjecutaConsultaSQL(QStringLiteral("INSERT INTO V_MV_FALTANTES (FechaHora, IdArticulo, Descripcion, Usuario) VALUES (") +
                        db.SQLValue(vb::Variant(ahora)) + QStringLiteral(", ") +
                        db.SQLValue(vb::Variant(util::CodigoSQL(codigo, 25))) + QStringLiteral(", ") +
                        db.SQLValue(vb::Variant(vb::Trim(descripcion))) + QStringLiteral(", ") +
                        db.SQLValue(vb::Variant(db.gUsuario)) + QStringLiteral(")"));
}

// ---- Search, keys and choice ----------------------------------------------------------------------

int Lib_FrmCons3::IndiceColumna(const QString& Columna) const {
  const QString buscada = vb::Trim(Columna);
  // By the query's field first (a column's caption may differ from its field), then by caption.
  for (int i = 1; i <= ListView1->CantidadColumnas(); ++i) {
    if (vb::Trim(DataField.value(i - 1)).compare(buscada, Qt::CaseInsensitive) == 0) return i;
  }
  for (int i = 1; i <= ListView1->CantidadColumnas(); ++i) {
    if (vb::Trim(ListView1->TextoColumna(i)).compare(buscada, Qt::CaseInsensitive) == 0) return i;
  }
  return 0;
}

QString Lib_FrmCons3::ValorColumna(int fila, const QString& Columna) const {
  const int i = IndiceColumna(Columna);
  return i > 0 ? ListView1->Celda(fila, i) : QString();
}

long Lib_FrmCons3::Busqueda(long Clave, const QString& QueValor) const {
  const int n = static_cast<int>(QueValor.size());
  for (int fila = 1; fila <= ListView1->CantidadFilas(); ++fila) {
    const QString celda = vb::Trim(Clave <= 0 ? ListView1->Texto(fila) : ListView1->SubItem(fila, static_cast<int>(Clave)));
    if (celda.left(n).compare(QueValor, Qt::CaseInsensitive) == 0) return fila;
  }
  return 0;
}

void Lib_FrmCons3::HScroll1_Change() { picFields->move(-Px(HScroll1->value()), picFields->y()); }

void Lib_FrmCons3::ListView1_ColumnClick(int Columna) {
  data::IgnoraErrores([&] {
    ListView1->FijaOrden(true, Columna - 1, !ListView1->Descendente());
    // The query orders by the column's field, whatever caption heads it.
    const QString campo = DataField.value(Columna - 1).isEmpty() ? ListView1->TextoColumna(Columna) : DataField.value(Columna - 1);
    if (campo.contains(QLatin1String("fecha"), Qt::CaseInsensitive) ||
        campo.contains(QLatin1String("VENCIMIENTO"), Qt::CaseInsensitive)) {
      OrdenarPorFecha(campo);
    }
  });
}

void Lib_FrmCons3::ListView1_DblClick() { CmdAceptar_Click(); }

void Lib_FrmCons3::ListView1_ItemClick(int) {
  if (EsConsultaArticulos) TieneSimilares();
}

void Lib_FrmCons3::Cantidad(int fila, int Shift, int KeyCode) {
  const int q = IndiceColumna(QStringLiteral("**Cantidad**")) - 1;
  if (q < 1) throw vb::VbError(vb::ErrInvalidProcedureCall, QStringLiteral("Falta la columna **Cantidad**"), QStringLiteral("ListView1_KeyDown"));
  if (fila <= 0) throw vb::VbError(91, QStringLiteral("No hay una fila elegida"), QStringLiteral("ListView1_KeyDown"));
  const QString celda = ListView1->SubItem(fila, q);
  if (KeyCode == ui::vbKeyInsert && Shift == ui::vbShiftMask) {
    const QString respuesta = ui::Operador::Actual().InputBox(QStringLiteral("Ingrese la Cantidad del Articulo..."),
                                                               QStringLiteral("Carga de Datos"), celda);
    if (vb::Val(respuesta) != 0) ListView1->FijaSubItem(fila, q, vb::Format(vb::Val(respuesta), QStringLiteral("########0.00")));
    ListView1->Marcar(fila, true);
  } else if (KeyCode == ui::vbKeyInsert) {
    ListView1->FijaSubItem(fila, q, vb::Format(vb::Val(celda) + 1, QStringLiteral("########0.0")));
    ListView1->Marcar(fila, true);
  } else {
    const double nuevo = vb::Val(celda) - 1;
    ListView1->FijaSubItem(fila, q, vb::Format(nuevo, QStringLiteral("########0.0")));
    if (nuevo > 0) return;
    ListView1->Marcar(fila, false);
    ListView1->FijaSubItem(fila, q, vb::Format(0.0, QStringLiteral("0.00")));
  }
}

void Lib_FrmCons3::ListView1_KeyDown(int& KeyCode, int Shift) {
  const int codigo = KeyCode;
  ModGlobal::CorrerRutina(QStringLiteral("ListView1_KeyDown"), {[&] {
    if (codigo == ui::vbKeySpace && CheckBoxes) return true;
    if (codigo == ui::vbKeyReturn) {
      KeyCode = 0;
      CmdAceptar_Click();
      return true;
    }
    if (UsaCantidades && codigo == ui::vbKeyInsert && Shift == ui::vbShiftMask) {
      KeyCode = 0;
      Cantidad(ListView1->FilaSeleccionada(), Shift, codigo);
      return true;
    }
    if (UsaCantidades && (codigo == ui::vbKeyInsert || codigo == ui::vbKeyDelete) && Shift == 0) {
      KeyCode = 0;
      Cantidad(ListView1->FilaSeleccionada(), Shift, codigo);
      return true;
    }
    if ((codigo >= 47 && codigo <= 93) || (codigo >= 97 && codigo <= 125) || codigo == ui::vbKeyBack ||
        codigo == ui::vbKeySpace) {
      QComboBox* caja = Caja(std::max(0, IndiceBusqueda));
      caja->setEditText(caja->currentText() + QChar(codigo));
      caja->setFocus();
      KeyCode = 0;
    }
    return true;
  }});
}

void Lib_FrmCons3::CmdAceptar_Click() {
  ModGlobal::CorrerRutina(QStringLiteral("CmdAceptar_Click"), {[&] {
    if (!Valores) Valores = QStringList();
    auto valor = [&](int fila, const QString& nombre, const QString& anterior) {
      const int i = IndiceColumna(nombre);
      if (i == 0) return anterior;
      return i == 1 ? ListView1->Texto(fila) : ListView1->SubItem(fila, i - 1);
    };
    if (CheckBoxes) {
      if (CampoDevuelto.isEmpty()) CampoDevuelto = DataField.value(0).isEmpty() ? ListView1->TextoColumna(1) : DataField.value(0);
      QString ultimo;
      for (int fila = 1; fila <= ListView1->CantidadFilas(); ++fila) {
        if (!ListView1->Marcada(fila)) continue;
        ultimo = valor(fila, CampoDevuelto, ultimo);
        Valores->append(ultimo);
      }
    } else {
      const int fila = ListView1->FilaSeleccionada();
      if (fila > 0) {
        QString ultimo;
        if (CmpsDevueltos) {
          for (const QString& nombre : *CmpsDevueltos) {
            ultimo = valor(fila, nombre, ultimo);
            Valores->append(ultimo);
          }
        }
        ValorDevuelto = vb::Trim(CampoDevuelto).isEmpty() ? ultimo : valor(fila, CampoDevuelto, ultimo);
      }
    }
    QDialog::done(QDialog::Accepted);
    return true;
  }});
}

// ---- Similar articles ------------------------------------------------------------------------------

bool Lib_FrmCons3::TieneSimilares() {
  bool hay = false;
  data::IgnoraErrores([&] {
    const int fila = ListView1->FilaSeleccionada();
    const QString codigo = fila > 0 ? ValorColumna(fila, QStringLiteral("idarticulo")) : QString();
    data::DB_Dll& db = Db();
    const QString lit = db.SQLValue(vb::Variant(codigo));
    ado::Recordset rs;
    db.AbrirRecordset(QStringLiteral("SELECT TOP 1 IdArticulo1 FROM b_articulos_equivalencias WITH(NOLOCK) WHERE IdArticulo1 = ") +
                          lit + QStringLiteral(" OR IdArticulo2 = ") + lit,
                      rs);
    hay = rs.State() != ado::adStateClosed && !rs.Eof();
    if (!hay) {
      MSFlexGrid1->hide();
    } else {
      const QRect r = ListView1->RectFilaTwips(fila);
      const double listaX = Tw(ListView1->x()), listaY = Tw(ListView1->y());
      const double alto = Tw(MSFlexGrid1->height() > 0 ? MSFlexGrid1->height() : 100);
      double top = listaY + r.y() + 3.0 * r.height();
      if ((listaY + Tw(ListView1->height())) / 2 < top) top -= alto + 400;
      MSFlexGrid1->setGeometry(Px(listaX + 600), Px(top), std::max(1, Px(Tw(ListView1->width()) - 1800)), Px(alto));
      MSFlexGrid1->show();
      MSFlexGrid1->raise();
      CargaArticulosSimilares(codigo);
    }
    db.CierraRecordset(rs);
  });
  return hay;
}

void Lib_FrmCons3::InicializaGridSimilares() {
  ui::FlexGrid& g = MSFlexGrid1->Grid();
  g.SetRows(2);
  g.SetCols(7);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  const char* titulos[] = {"", "IdArticulo", "Descripción ARTICULOS SIMILARES", "Stock", "Abreviada", "Marca", "Cod.Prov"};
  const int anchos[] = {100, 1500, 5000, 1500, 2000, 3500, 3000};
  for (int c = 0; c < 7; ++c) {
    g.SetTextMatrix(0, c, QString::fromUtf8(titulos[c]));
    g.SetTextMatrix(1, c, QString());
    g.SetColWidth(c, anchos[c]);
  }
  g.SetColAlignment(3, ui::flexAlignLeftCenter);
}

void Lib_FrmCons3::CargaArticulosSimilares(const QString& IdArticulo) {
  if (IdArticulo.isEmpty()) return;
  InicializaGridSimilares();
  data::IgnoraErrores([&] {
    data::DB_Dll& db = Db();
    const QString lit = db.SQLValue(vb::Variant(IdArticulo));
    const QString ci = QStringLiteral(" COLLATE Latin1_General_CI_AI");
    const QString q =
        QStringLiteral("SELECT TOP 50 A.IDARTICULO, A.DESCRIPCION, A.DescripAbrev, R.DescrTipo AS Marca, "
                       "ISNULL(S.CantidadUD, 0) AS CANTIDADUD, A.CodigoArtProveedor, R.Precio1 AS PRECIO "
                       "FROM b_articulos_equivalencias E WITH(NOLOCK) "
                       "INNER JOIN V_MA_ARTICULOS A WITH(NOLOCK) ON (A.IDARTICULO") + ci + QStringLiteral(" = E.IdArticulo1") + ci +
        QStringLiteral(" OR A.IDARTICULO") + ci + QStringLiteral(" = E.IdArticulo2") + ci +
        QStringLiteral(") LEFT JOIN VT_RubroTipoArtDesc R WITH(NOLOCK) ON R.IdArticulo") + ci + QStringLiteral(" = A.IDARTICULO") + ci +
        QStringLiteral(" LEFT JOIN Stk_Stock_UDKG S ON S.IDArticulo") + ci + QStringLiteral(" = A.IDARTICULO") + ci +
        QStringLiteral(" WHERE E.IdArticulo1") + ci + QStringLiteral(" = ") + lit + QStringLiteral(" OR E.IdArticulo2") + ci +
        QStringLiteral(" = ") + lit;
    ado::Recordset rs;
    db.AbrirRecordset(q, rs);
    if (rs.State() == ado::adStateClosed) return;
    ui::FlexGrid& g = MSFlexGrid1->Grid();
    while (!rs.Eof()) {
      const QString codigo = vb::Trim(util::TextoCampo(rs.Fields(0).Value()));
      if (!rs.Fields(0).Value().IsNull() && codigo.compare(vb::Trim(IdArticulo), Qt::CaseInsensitive) != 0) {
        const int fila = g.Rows() - 1;
        g.SetTextMatrix(fila, 1, codigo);
        g.SetTextMatrix(fila, 2, util::TextoCampo(rs.Fields(1).Value()));
        g.SetTextMatrix(fila, 3, util::TextoCampo(rs.Fields(4).Value()));
        g.SetTextMatrix(fila, 4, util::TextoCampo(rs.Fields(2).Value()));
        g.SetTextMatrix(fila, 5, util::TextoCampo(rs.Fields(3).Value()));
        g.SetTextMatrix(fila, 6, util::TextoCampo(rs.Fields(5).Value()));
        g.SetRows(g.Rows() + 1);
      }
      rs.MoveNext();
    }
    db.CierraRecordset(rs);
    const int ultima = g.Rows() - 1;
    g.SetTextMatrix(ultima, 2, QStringLiteral("* DOBLE CLIC PARA ELEGIR *"));
    g.SetRow(ultima);
    g.SetCol(2);
    g.SetCellForeColor(255);
  });
}

void Lib_FrmCons3::MSFlexGrid1_DblClick() {
  const ui::FlexGrid& g = MSFlexGrid1->Grid();
  const QString codigo = vb::Trim(g.TextMatrix(g.Row(), 1));
  ValorDevuelto = codigo;
  if (!codigo.isEmpty()) QDialog::done(QDialog::Accepted);
}

void Lib_FrmCons3::MSFlexGrid1_KeyPress(int& KeyAscii) {
  if (KeyAscii == 13) MSFlexGrid1_DblClick();
}

// ---- Keys ------------------------------------------------------------------------------------------

void Lib_FrmCons3::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  if (ListView1->CantidadFilas() > 0 && ListView1->FilaSeleccionada() <= 0) ListView1->Seleccionar(1);
  ListView1->setFocus(Qt::OtherFocusReason);
}

void Lib_FrmCons3::keyPressEvent(QKeyEvent* event) {
  int codigo = ui::CodigoTeclaVB(event->key(), event->modifiers());
  Form_KeyDown(codigo, ui::ShiftVB(event->modifiers()));
  if (codigo == 0) return;
  QDialog::keyPressEvent(event);
}

bool Lib_FrmCons3::eventFilter(QObject* objeto, QEvent* evento) {
  int indice = -1;
  for (size_t i = 0; i < CmbSearch.size(); ++i) {
    if (objeto == CmbSearch[i] || objeto == CmbSearch[i]->lineEdit()) indice = static_cast<int>(i);
  }
  if (evento->type() == QEvent::KeyPress && (indice >= 0 || objeto == ListView1)) {
    auto* k = static_cast<QKeyEvent*>(evento);
    int codigo = ui::CodigoTeclaVB(k->key(), k->modifiers());
    const int shift = ui::ShiftVB(k->modifiers());
    // The window sees the keys before its controls.
    Form_KeyDown(codigo, shift);
    if (codigo == 0) return true;
    if (indice >= 0 && objeto == CmbSearch[static_cast<size_t>(indice)]->lineEdit()) {
      CmbSearch_KeyDown(indice, codigo, shift);
      if (codigo == 0) return true;
    }
  } else if (indice >= 0 && objeto == CmbSearch[static_cast<size_t>(indice)]) {
    if (evento->type() == QEvent::FocusIn) CmbSearch_GotFocus(indice);
    if (evento->type() == QEvent::FocusOut) CmbSearch_LostFocus(indice);
  }
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace lookup
