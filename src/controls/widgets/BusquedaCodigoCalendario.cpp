// The month calendar of the code-search field: the month and year lists, a month laid out on 42
// day cells (six weeks, Sunday first), pressing a day, and the date mask of the date box.
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>

#include "controls/widgets/BusquedaCodigo.h"
#include "platform/ui/Teclas.h"
#include "platform/util/Valores.h"
#include "platform/vb/Clock.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"

namespace controls {

namespace {

const QStringList& Meses() {
  static const QStringList kMeses = {"Enero", "Febrero", "Marzo",     "Abril",   "Mayo",      "Junio",
                                     "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  return kMeses;
}

bool EsFechaTag(const QString& tag) { return vb::Igual(tag, "FECHA"); }

constexpr int kPrimerAnio = 1930;
constexpr int kUltimoAnio = 2049;

void ColorCaption(QToolButton* b, const QColor& color) {
  QPalette p = b->palette();
  p.setColor(QPalette::ButtonText, color);
  b->setPalette(p);
}

}  // namespace

QString BusquedaCodigo::NombreMes(int mes) { return mes >= 1 && mes <= 12 ? Meses().at(mes - 1) : QString(); }

int BusquedaCodigo::Nromes(const QString& nombre) {
  for (int i = 0; i < 12; ++i) {
    if (Meses().at(i).compare(nombre, Qt::CaseInsensitive) == 0) return i + 1;
  }
  return 0;
}

int BusquedaCodigo::CantidadDeDiasDelmes(int mes, int anio) {
  if (mes == 12) return 31;
  const QDate desde(anio, mes, 1);
  const QDate hasta(anio, mes + 1, 1);
  if (!desde.isValid() || !hasta.isValid()) return 0;
  return static_cast<int>(desde.daysTo(hasta));
}

bool BusquedaCodigo::CalendarioVisible() const { return !Calendar->isHidden(); }

void BusquedaCodigo::CargarMesAno() {
  const QDate hoy = vb::Clock::Actual().Now().date();
  CmbMes->clear();
  CmbMes->addItems(Meses());
  CmbMes->setCurrentIndex(hoy.month() - 1);
  CmbAno->clear();
  for (int a = kPrimerAnio; a <= kUltimoAnio; ++a) CmbAno->addItem(QString::number(a));
  CmbAno->setCurrentText(QString::number(hoy.year()));
}

void BusquedaCodigo::ArmarAlmanaque(int mes, int anio) {
  const QDate primero(anio, mes, 1);
  const int desplazamiento = primero.isValid() ? primero.dayOfWeek() % 7 : 0;
  const int dias = primero.isValid() ? CantidadDeDiasDelmes(mes, anio) : 0;
  int dia = 1;
  for (int i = 0; i < 42; ++i) {
    QToolButton* b = OptDia[i];
    QFont f = b->font();
    f.setBold(true);
    b->setFont(f);
    if (i < desplazamiento || i > desplazamiento + dias - 1) {
      b->setText(QStringLiteral("."));
      b->setEnabled(false);
      ColorCaption(b, Qt::black);
    } else {
      b->setText(QString::number(dia));
      b->setEnabled(true);
      const int semana = QDate(anio, mes, dia).dayOfWeek();
      ColorCaption(b, semana == 6 || semana == 7 ? QColor(255, 0, 0) : QColor(0, 0, 255));
      ++dia;
    }
    CalendarioListo = false;
    b->setChecked(false);
  }
  CalendarioListo = true;
}

int BusquedaCodigo::IndCaption(const QString& Caption) const {
  for (int i = 0; i < 42; ++i) {
    if (OptDia[i]->text().compare(Caption, Qt::CaseInsensitive) == 0) return i;
  }
  return 0;
}

void BusquedaCodigo::Seleccionar(int dia, bool Asignar) {
  for (QToolButton* b : OptDia) {
    if (b->text() == QLatin1String(".")) ColorCaption(b, Qt::black);
  }
  if (dia < 0 || dia >= 42) return;
  if (Asignar) {
    const bool rojo = OptDia[dia]->palette().color(QPalette::ButtonText) == QColor(255, 0, 0);
    ColorCaption(OptDia[dia], rojo ? QColor(0, 0, 255) : QColor(255, 0, 0));
  }
  CalendarioListo = false;
  for (int i = 0; i < 42; ++i) OptDia[i]->setChecked(i == dia);
  CalendarioListo = true;
}

QString BusquedaCodigo::FechaDeCelda(int indice) const {
  const int dia = vb::Trim(OptDia[indice]->text()).toInt();
  return QStringLiteral("%1/%2/%3")
      .arg(dia, 2, 10, QLatin1Char('0'))
      .arg(Nromes(vb::Trim(CmbMes->currentText())))
      .arg(vb::Trim(CmbAno->currentText()));
}

void BusquedaCodigo::OptDia_Click(int indice) {
  if (!CalendarioListo || !CalendarioVisible()) {
    // A press made by code, or a late click after the date was taken: the cell stays as set.
    return;
  }
  const QString caption = OptDia[indice]->text();
  TxtBusqueda->setText(FechaDeCelda(indice));
  Seleccionar(IndCaption(caption), false);
}

void BusquedaCodigo::OptDia_DblClick(int indice) {
  if (!OptDia[indice]->isEnabled()) return;
  TxtBusqueda->setText(FechaDeCelda(indice));
  ObtieneCodigo(false);
}

void BusquedaCodigo::CmbMes_Click() {
  ArmarAlmanaque(Nromes(CmbMes->currentText()), vb::Trim(CmbAno->currentText()).toInt());
}

void BusquedaCodigo::CargarCalendario() {
  if (enCalendario_) return;  // the box's change while the calendar is shown comes back here
  enCalendario_ = true;
  Calendar->show();
  LstBusqueda->hide();
  TxtBusqueda->setMaxLength(10);
  TxtBusqueda->setText(Buscar);
  const int largo = static_cast<int>(TxtBusqueda->text().size());
  TxtBusqueda->setCursorPosition(SelStartInicial <= largo ? SelStartInicial : largo);
  if (CmbMes->count() < 2) {
    const QDate hoy = vb::Clock::Actual().Now().date();
    CargarMesAno();
    ArmarAlmanaque(hoy.month(), hoy.year());
    Seleccionar(IndCaption(QString::number(hoy.day())), false);
    CmbMes->setCurrentText(NombreMes(hoy.month()));
    CmbAno->setCurrentText(QString::number(hoy.year()));
  }
  const QString fecha = vb::Trim(Buscar);
  if (fecha.size() == 10 && vb::IsDate(vb::Variant(fecha))) {
    const QDate d = vb::Variant(vb::CDate(vb::Variant(fecha))).ToDateTime().date();
    ArmarAlmanaque(d.month(), d.year());
    TxtBusqueda->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
    Seleccionar(IndCaption(QString::number(d.day())), false);
    CmbMes->setCurrentText(NombreMes(d.month()));
    CmbAno->setCurrentText(QString::number(d.year()));
  }
  TxtBusqueda->setFocus();
  enCalendario_ = false;
}

void BusquedaCodigo::ClsDatosOk(QLineEdit* Textos, int& KeyAscii) {
  if (!Textos || !EsFechaTag(Textos->property("Tag").toString())) return;
  int p = Textos->cursorPosition();
  if (p == 0) p = 1;
  QString s = TextoMascaraFecha(Textos->text());
  auto pon = [&s](int posicion, QChar c) {
    if (posicion >= 1 && posicion <= s.size()) s[posicion - 1] = c;
  };
  if (KeyAscii >= '0' && KeyAscii <= '9') {
    if (p == 3) p = 4;
    if (p == 6) p = 7;
    pon(p, QChar(KeyAscii));
    Textos->setText(s);
    p = p < Textos->maxLength() ? p + 1 : Textos->cursorPosition();
  } else if (KeyAscii == ui::vbKeyBack) {
    if (p == 3) p = 2;
    if (p == 6) p = 5;
    pon(p, u' ');
    Textos->setText(s);
    p = p >= 2 ? p - 1 : Textos->cursorPosition();
  }
  Textos->setText(s);
  Textos->setCursorPosition(p);
  KeyAscii = 0;
}

QString BusquedaCodigo::TextoMascaraFecha(const QString& texto) {
  QString s = util::TextoAncho(texto, 10);
  for (int i = 0; i < s.size(); ++i) {
    if (i == 2 || i == 5) {
      s[i] = u'/';
    } else if (!s[i].isDigit()) {
      s[i] = u' ';
    }
  }
  return s;
}

void BusquedaCodigo::TomaFechaTecleada(const QString& texto, int cursor) {
  // The mask writes the character before its caret (the first one with the caret at the start).
  SelStartInicial = std::clamp(cursor + 1, 1, 10);
  TxtBusqueda->setText(TextoMascaraFecha(texto));
  TxtBusqueda->setCursorPosition(SelStartInicial);
}

}  // namespace controls
