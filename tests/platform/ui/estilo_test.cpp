// The program's style keeps the frames of its text boxes and the texts of its captions: a box or
// a caption painted again shows the very picture the platform's style draws, in every state it
// shows, and only what may be a copy (a screen, an image, a move by whole pixels) is one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QRegion>
#include <QStyleFactory>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "platform/ui/widgets/Estilo.h"

namespace {

// The largest difference of one colour channel between two pictures of one size (-1 when the
// sizes differ).
int DiferenciaMaxima(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int maxima = 0;
  for (int f = 0; f < x.height(); ++f) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(f));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(f));
    for (int c = 0; c < x.width(); ++c) {
      maxima = std::max({maxima, std::abs(qRed(p[c]) - qRed(q[c])), std::abs(qGreen(p[c]) - qGreen(q[c])),
                         std::abs(qBlue(p[c]) - qBlue(q[c])), std::abs(qAlpha(p[c]) - qAlpha(q[c]))});
    }
  }
  return maxima;
}

QImage Pinta(QWidget& w) {
  QImage imagen(w.size(), QImage::Format_ARGB32_Premultiplied);
  imagen.fill(Qt::white);
  w.render(&imagen);
  return imagen;
}

class EstiloTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fusion_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    ASSERT_TRUE(fusion_);
    estilo_ = std::make_unique<ui::EstiloConMemoria>(QStyleFactory::create(QStringLiteral("Fusion")));
    ventana_.resize(300, 120);
    caja_ = new QLineEdit(QStringLiteral("2102 CLIENTE DE PRUEBA"), &ventana_);
    caja_->setGeometry(10, 10, 180, 23);
    otra_ = new QLineEdit(&ventana_);
    otra_->setGeometry(10, 50, 90, 23);
    ventana_.show();
    QApplication::setActiveWindow(&ventana_);
    QApplication::processEvents();
  }

  // The box as the platform's style paints it, and as the program's style paints it the first
  // time and again.
  struct Pinturas {
    QImage base, primera, segunda;
  };
  Pinturas PintaCaja() {
    Pinturas p;
    caja_->setStyle(fusion_.get());
    p.base = Pinta(*caja_);
    caja_->setStyle(estilo_.get());
    p.primera = Pinta(*caja_);
    p.segunda = Pinta(*caja_);
    return p;
  }

  std::unique_ptr<QStyle> fusion_;
  std::unique_ptr<ui::EstiloConMemoria> estilo_;
  QWidget ventana_;
  QLineEdit* caja_ = nullptr;
  QLineEdit* otra_ = nullptr;
};

TEST_F(EstiloTest, TheKeptFrameIsThePictureTheStyleDrawsInEveryStateOfTheBox) {
  struct Caso {
    const char* nombre;
    std::function<void(QLineEdit&, QLineEdit&)> prepara;
  };
  const Caso casos[] = {
      {"plain", [](QLineEdit&, QLineEdit& o) { o.setFocus(); }},
      {"focused", [](QLineEdit& c, QLineEdit&) { c.setFocus(); }},
      {"disabled", [](QLineEdit& c, QLineEdit&) { c.setEnabled(false); }},
      {"read-only", [](QLineEdit& c, QLineEdit&) { c.setReadOnly(true); }},
      {"coloured",
       [](QLineEdit& c, QLineEdit&) {
         QPalette p = c.palette();
         p.setColor(QPalette::Base, QColor(255, 255, 192));
         p.setColor(QPalette::Window, QColor(64, 96, 160));
         p.setColor(QPalette::Highlight, QColor(200, 40, 40));
         c.setPalette(p);
         c.setFocus();
       }},
      {"no frame", [](QLineEdit& c, QLineEdit&) { c.setFrame(false); }},
      {"narrow and short", [](QLineEdit& c, QLineEdit&) { c.setGeometry(10, 10, 12, 9); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    caso.prepara(*caja_, *otra_);
    QApplication::processEvents();
    const Pinturas p = PintaCaja();
    // Up to the rounding of an 8-bit blend (the focus's translucent line over the outline is
    // blended twice: into the kept picture, and the picture onto the box).
    EXPECT_LE(DiferenciaMaxima(p.base, p.primera), 2);
    EXPECT_LE(DiferenciaMaxima(p.base, p.segunda), 2);
    EXPECT_EQ(DiferenciaMaxima(p.primera, p.segunda), 0);
    // The next case starts from a plain box.
    caja_->setEnabled(true);
    caja_->setReadOnly(false);
    caja_->setFrame(true);
    caja_->setPalette(QPalette());
    caja_->setGeometry(10, 10, 180, 23);
  }
}

TEST_F(EstiloTest, AFrameIsDrawnOncePerLookAndCopiedAfterwards) {
  caja_->setStyle(estilo_.get());
  otra_->setStyle(estilo_.get());
  otra_->setFocus();
  QApplication::processEvents();
  Pinta(*caja_);
  const int antes = estilo_->MarcosDibujados();
  Pinta(*caja_);
  Pinta(*caja_);
  EXPECT_EQ(estilo_->MarcosDibujados(), antes) << "the same box again is a copy";
  // A box of another size, and the same box with the focus, are other looks.
  caja_->resize(120, 23);
  Pinta(*caja_);
  EXPECT_EQ(estilo_->MarcosDibujados(), antes + 1);
  caja_->setFocus();
  Pinta(*caja_);
  EXPECT_EQ(estilo_->MarcosDibujados(), antes + 2);
  // Another box of a size and look drawn before shares the picture.
  otra_->resize(120, 23);
  Pinta(*otra_);
  EXPECT_EQ(estilo_->MarcosDibujados(), antes + 2);
}

TEST_F(EstiloTest, WhatMayNotBeACopyGetsTheFrameDrawnEachTime) {
  caja_->setStyle(estilo_.get());
  Pinta(*caja_);
  const int antes = estilo_->MarcosDibujados();
  // A recording device (as a printer's) gets the style's own drawing.
  for (int i = 0; i < 2; ++i) {
    QPicture grabacion;
    QPainter p(&grabacion);
    caja_->render(&p);
  }
  EXPECT_EQ(estilo_->MarcosDibujados(), antes + 2);
  // So does a scaled painter, and its picture is the style's.
  const auto escalada = [&](QStyle* estilo) {
    caja_->setStyle(estilo);
    QImage imagen(caja_->size() * 2, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.scale(2, 2);
    caja_->render(&p);
    return imagen;
  };
  const QImage propia = escalada(estilo_.get());
  EXPECT_EQ(estilo_->MarcosDibujados(), antes + 3);
  EXPECT_EQ(DiferenciaMaxima(propia, escalada(fusion_.get())), 0);
}

// ------------------------------------------------------------------ captions

class EstiloTextos : public ::testing::Test {
 protected:
  void SetUp() override {
    fusion_.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    estilo_ = std::make_unique<ui::EstiloConMemoria>(QStyleFactory::create(QStringLiteral("Fusion")));
    ventana_.resize(400, 200);
    ventana_.show();
    QApplication::processEvents();
  }

  // A widget painted by the platform's style, and by the program's style the first time and again.
  struct Pinturas {
    QImage base, primera, segunda;
  };
  Pinturas PintaCon(QWidget& w) {
    Pinturas p;
    w.setStyle(fusion_.get());
    p.base = Pinta(w);
    w.setStyle(estilo_.get());
    p.primera = Pinta(w);
    p.segunda = Pinta(w);
    return p;
  }

  std::unique_ptr<QStyle> fusion_;
  std::unique_ptr<ui::EstiloConMemoria> estilo_;
  QWidget ventana_;
};

TEST_F(EstiloTextos, AKeptCaptionIsThePictureTheStyleDraws) {
  struct Caso {
    const char* nombre;
    std::function<QWidget*(QWidget*)> crea;
  };
  const Caso casos[] = {
      {"label", [](QWidget* v) { return new QLabel(QStringLiteral("Condici\u00f3n de venta:"), v); }},
      {"label right-aligned, bold, coloured",
       [](QWidget* v) {
         auto* l = new QLabel(QStringLiteral("$ 1.234.567,89"), v);
         l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
         QFont f = l->font();
         f.setBold(true);
         f.setPointSize(f.pointSize() + 3);
         l->setFont(f);
         QPalette p = l->palette();
         p.setColor(QPalette::WindowText, QColor(160, 20, 20));
         l->setPalette(p);
         return l;
       }},
      {"disabled label", [](QWidget* v) {
         auto* l = new QLabel(QStringLiteral("Vendedor"), v);
         l->setEnabled(false);
         return l;
       }},
      {"label cut by its width", [](QWidget* v) {
         auto* l = new QLabel(QStringLiteral("UN TEXTO MUCHO MAS LARGO QUE SU ETIQUETA"), v);
         l->setFixedWidth(70);
         return l;
       }},
      {"two lines", [](QWidget* v) {
         auto* l = new QLabel(QStringLiteral("Primera linea\nSegunda linea"), v);
         l->setAlignment(Qt::AlignCenter);
         return l;
       }},
      {"button with a mnemonic", [](QWidget* v) { return new QPushButton(QStringLiteral("&Aceptar"), v); }},
      {"check box", [](QWidget* v) { return new QCheckBox(QStringLiteral("Reparto"), v); }},
      {"group box title", [](QWidget* v) {
         auto* g = new QGroupBox(QStringLiteral("Datos del cliente"), v);
         g->resize(180, 60);
         return g;
       }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    QWidget* w = caso.crea(&ventana_);
    if (w->size().isEmpty() || w->width() < 20) w->adjustSize();
    w->move(10, 10);
    w->show();
    QApplication::processEvents();
    const int antes = estilo_->TextosDibujados();
    const Pinturas p = PintaCon(*w);
    EXPECT_LE(DiferenciaMaxima(p.base, p.primera), 2);
    EXPECT_LE(DiferenciaMaxima(p.base, p.segunda), 2);
    EXPECT_EQ(DiferenciaMaxima(p.primera, p.segunda), 0);
    EXPECT_GT(estilo_->TextosDibujados(), antes) << "the first paint draws the text";
    const int despues = estilo_->TextosDibujados();
    Pinta(*w);
    EXPECT_EQ(estilo_->TextosDibujados(), despues) << "painted again, the text is a copy";
    delete w;
  }
}

TEST_F(EstiloTextos, AnotherTextColourOrStateIsAnotherPicture) {
  // Labels of a window not shown: only the pictures taken here paint them.
  QWidget oculta;
  oculta.resize(200, 100);
  auto* l = new QLabel(QStringLiteral("Total"), &oculta);
  auto* m = new QLabel(QStringLiteral("Total"), &oculta);
  l->setStyle(estilo_.get());
  m->setStyle(estilo_.get());
  l->setGeometry(10, 10, 80, 20);
  m->setGeometry(10, 40, 80, 20);
  Pinta(*l);
  const int antes = estilo_->TextosDibujados();
  Pinta(*m);
  EXPECT_EQ(estilo_->TextosDibujados(), antes) << "the same text in the same look is shared";
  const struct {
    const char* nombre;
    std::function<void()> cambia;
  } cambios[] = {
      {"text", [&] { m->setText(QStringLiteral("Totak")); }},
      {"colour",
       [&] {
         QPalette p = m->palette();
         p.setColor(QPalette::WindowText, Qt::blue);
         m->setPalette(p);
       }},
      {"enabled", [&] { m->setEnabled(false); }},
      {"size", [&] { m->resize(81, 20); }},
      {"alignment", [&] { m->setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
      {"font", [&] {
         QFont f = m->font();
         f.setItalic(true);
         m->setFont(f);
       }},
  };
  for (const auto& c : cambios) {
    SCOPED_TRACE(c.nombre);
    const int previos = estilo_->TextosDibujados();
    c.cambia();
    QApplication::processEvents();
    const QImage propia = Pinta(*m);
    EXPECT_EQ(estilo_->TextosDibujados(), previos + 1);
    m->setStyle(fusion_.get());
    EXPECT_LE(DiferenciaMaxima(Pinta(*m), propia), 2);
    m->setStyle(estilo_.get());
  }
}

TEST_F(EstiloTextos, WhatMayNotBeACopyGetsTheTextDrawnEachTime) {
  auto* l = new QLabel(QStringLiteral("Cliente"), &ventana_);
  l->setStyle(estilo_.get());
  l->setGeometry(10, 10, 80, 20);
  l->show();
  QApplication::processEvents();
  Pinta(*l);
  const int antes = estilo_->TextosDibujados();
  for (int i = 0; i < 2; ++i) {
    QPicture grabacion;
    QPainter p(&grabacion);
    l->render(&p);
  }
  EXPECT_EQ(estilo_->TextosDibujados(), antes + 2);
  // A text allowed out of its rectangle is drawn by the style, over the rectangle's edges.
  QImage imagen(200, 40, QImage::Format_ARGB32_Premultiplied);
  const auto fuera = [&](QStyle* estilo) {
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    p.setFont(l->font());
    estilo->drawItemText(&p, QRect(10, 10, 20, 12), Qt::AlignLeft | Qt::TextDontClip, l->palette(), true,
                         QStringLiteral("TEXTO LARGO"), QPalette::WindowText);
    return imagen.copy();
  };
  const QImage propia = fuera(estilo_.get());
  EXPECT_EQ(estilo_->TextosDibujados(), antes + 3);
  EXPECT_EQ(DiferenciaMaxima(propia, fuera(fusion_.get())), 0);
  // Off the application's thread (where the pixmap cache is not to be used) each text is drawn.
  const QFont fuente = l->font();
  const QPalette paleta = l->palette();
  std::thread otro([&] {
    for (int i = 0; i < 2; ++i) {
      QImage img(100, 30, QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::white);
      QPainter p(&img);
      p.setFont(fuente);
      estilo_->drawItemText(&p, QRect(2, 2, 90, 20), Qt::AlignLeft, paleta, true, QStringLiteral("Cliente"),
                            QPalette::WindowText);
    }
  });
  otro.join();
  EXPECT_EQ(estilo_->TextosDibujados(), antes + 5);
}

// ------------------------------------------------------------------ tall frames

TEST_F(EstiloTextos, ATallFrameDrawnInBandsIsThePictureTheStyleDraws) {
  struct Caso {
    const char* nombre;
    std::function<QWidget*(QWidget*)> crea;
    int bandas;      // the paints of the case drawn in bands
    int guardados;   // the frames drawn once and copied after
    int tolerancia;  // a copy blends its edges once more: up to the rounding of an 8-bit blend
  };
  const Caso casos[] = {
      {"tab pages",
       [](QWidget* padre) {
         auto* t = new QTabWidget(padre);
         t->addTab(new QWidget, QStringLiteral("Articulos"));
         t->addTab(new QWidget, QStringLiteral("Tareas"));
         t->setGeometry(3, 4, 330, 190);
         return t;
       },
       3, 0, 0},
      {"styled panel",
       [](QWidget* padre) {
         auto* f = new QFrame(padre);
         f->setFrameShape(QFrame::StyledPanel);
         f->setGeometry(2, 2, 300, 130);
         return f;
       },
       3, 0, 0},
      // (A box's shaded lines are drawn in the palette's own colours, not as a styled frame.)
      {"sunken box",
       [](QWidget* padre) {
         auto* f = new QFrame(padre);
         f->setFrameStyle(QFrame::Box | QFrame::Sunken);
         f->setLineWidth(2);
         f->setMidLineWidth(1);
         f->setGeometry(2, 2, 120, 190);
         return f;
       },
       0, 0, 0},
      {"group",
       [](QWidget* padre) {
         auto* g = new QGroupBox(QStringLiteral("Cliente"), padre);
         g->setGeometry(5, 5, 250, 161);
         return g;
       },
       0, 1, 2},
      {"checkable group",
       [](QWidget* padre) {
         auto* g = new QGroupBox(QStringLiteral("Reparto"), padre);
         g->setCheckable(true);
         g->setGeometry(5, 5, 140, 97);
         return g;
       },
       0, 1, 2},
      {"group without title",
       [](QWidget* padre) {
         auto* g = new QGroupBox(padre);
         g->setGeometry(5, 5, 140, 40);
         return g;
       },
       0, 1, 2},
  };
  // Painted at an odd offset of an image, only the region around a hole (as a window paints a
  // container around its opaque children).
  const auto conHueco = [](QWidget& w, QStyle* estilo) {
    w.setStyle(estilo);
    QImage imagen(w.size() + QSize(20, 20), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    QRegion zona(QRect(QPoint(0, 0), w.size()));
    zona -= QRect(20, 30, w.width() / 2, w.height() / 3);
    zona -= QRect(w.width() - 30, w.height() / 2 + 10, 12, 9);
    w.render(&imagen, QPoint(7, 13), zona);
    return imagen;
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    std::unique_ptr<QWidget> w(caso.crea(&ventana_));
    w->show();
    QApplication::processEvents();
    const int bandas = estilo_->MarcosEnBandas();
    const int dibujados = estilo_->MarcosDibujados();
    const Pinturas p = PintaCon(*w);
    EXPECT_LE(DiferenciaMaxima(p.base, p.primera), caso.tolerancia);
    EXPECT_EQ(DiferenciaMaxima(p.primera, p.segunda), 0);
    EXPECT_LE(DiferenciaMaxima(conHueco(*w, fusion_.get()), conHueco(*w, estilo_.get())), caso.tolerancia);
    EXPECT_EQ(estilo_->MarcosEnBandas(), bandas + caso.bandas);
    EXPECT_EQ(estilo_->MarcosDibujados(), dibujados + caso.guardados);
  }
  // A short frame, a painter with a clipping of its own and a scaled painter (whose bands would
  // not fall on whole pixels) get the style's drawing as it is; the picture is the same.
  auto* marco = new QFrame(&ventana_);
  marco->setFrameShape(QFrame::StyledPanel);
  marco->setGeometry(2, 2, 300, 60);
  const int antes = estilo_->MarcosEnBandas();
  const Pinturas p = PintaCon(*marco);
  EXPECT_EQ(DiferenciaMaxima(p.base, p.primera), 0);
  marco->resize(300, 150);
  const auto con = [&](QWidget& w, QStyle* estilo, const std::function<void(QPainter&)>& prepara) {
    w.setStyle(estilo);
    QImage imagen(w.size() * 2, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    prepara(pintor);
    w.render(&pintor);
    return imagen;
  };
  const auto recortado = [](QPainter& pintor) {
    QPainterPath camino;
    camino.addEllipse(QRectF(10.5, 10.5, 250, 120));
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setClipPath(camino);
  };
  const auto escalado = [](QPainter& pintor) { pintor.scale(1.5, 1.5); };
  EXPECT_EQ(DiferenciaMaxima(con(*marco, fusion_.get(), recortado), con(*marco, estilo_.get(), recortado)), 0);
  EXPECT_EQ(DiferenciaMaxima(con(*marco, fusion_.get(), escalado), con(*marco, estilo_.get(), escalado)), 0);
  EXPECT_EQ(estilo_->MarcosEnBandas(), antes);
  // A scaled group is drawn by the style each time.
  QGroupBox grupo(QStringLiteral("Cliente"), &ventana_);
  grupo.setGeometry(5, 5, 250, 161);
  const int dibujados = estilo_->MarcosDibujados();
  EXPECT_EQ(DiferenciaMaxima(con(grupo, fusion_.get(), escalado), con(grupo, estilo_.get(), escalado)), 0);
  con(grupo, estilo_.get(), escalado);
  EXPECT_EQ(estilo_->MarcosDibujados(), dibujados + 2);
}

TEST_F(EstiloTextos, AGroupsFrameIsKeptByWhatShapesIt) {
  // Groups of one size: with a title or a check box the frame starts below the title's line,
  // without either at the top; another title of the same font is the same frame, a larger font's
  // line another.
  QGroupBox conTitulo(QStringLiteral("Cliente"), &ventana_);
  QGroupBox otroTitulo(QStringLiteral("Vendedor"), &ventana_);
  QGroupBox sinTitulo(&ventana_);
  QGroupBox marcable(&ventana_);
  marcable.setCheckable(true);
  QGroupBox grande(QStringLiteral("Cliente"), &ventana_);
  QFont fuente = grande.font();
  fuente.setPointSize(fuente.pointSize() + 6);
  grande.setFont(fuente);
  for (QGroupBox* g : {&conTitulo, &otroTitulo, &sinTitulo, &marcable, &grande}) g->setGeometry(5, 5, 200, 120);
  QApplication::processEvents();
  const auto pinta = [&](QGroupBox& g) {
    const int antes = estilo_->MarcosDibujados();
    const Pinturas p = PintaCon(g);
    EXPECT_LE(DiferenciaMaxima(p.base, p.primera), 2);
    EXPECT_EQ(DiferenciaMaxima(p.primera, p.segunda), 0);
    return estilo_->MarcosDibujados() - antes;
  };
  EXPECT_EQ(pinta(conTitulo), 1);
  EXPECT_EQ(pinta(otroTitulo), 0) << "the same frame";
  EXPECT_EQ(pinta(sinTitulo), 1);
  EXPECT_EQ(pinta(marcable), 0) << "a check box's line is a title's";
  EXPECT_EQ(pinta(grande), 1) << "a taller title's line";
  EXPECT_EQ(pinta(conTitulo), 0);
}

TEST(InstalaEstilo, TheApplicationKeepsItsStyleAsTheBaseAndASecondCallChangesNothing) {
  ui::InstalaEstilo();
  auto* estilo = dynamic_cast<ui::EstiloConMemoria*>(QApplication::style());
  ASSERT_NE(estilo, nullptr);
  ASSERT_NE(estilo->baseStyle(), nullptr);
  EXPECT_FALSE(estilo->baseStyle()->name().isEmpty());
  ui::InstalaEstilo();
  EXPECT_EQ(QApplication::style(), estilo);
}

}  // namespace
