#pragma once
// Statement text as a tree: tokens, with every parenthesised part as one group node, plus the
// text the translation writes. Printing renders names, strings and date literals for the
// engine.
#include <QString>
#include <optional>
#include <vector>

#include "platform/ado/dialect/Dialect.h"
#include "platform/ado/dialect/Lexer.h"

namespace ado::dialect::detail {

struct Node;
using Seq = std::vector<Node>;

struct Node {
  enum Kind { Leaf, Group, Text };
  Kind kind = Leaf;
  Token tok;        // Leaf
  Seq kids;         // Group: what stands between ( and )
  QString closeLead;  // Group: the space before )
  QString text;     // Text: SQL written by the translation, printed as is
  QString lead;     // the space before the node
  bool keepLiteral = false;  // Leaf String: never read as a date (an operand of +, a text's value)
  bool dateLiteral = false;  // Leaf String: where SQL Server reads it as a date (every date form)
  bool synthetic = false;    // Leaf made by the translation: printed as written

  bool isLeaf(Tok t) const { return kind == Leaf && tok.type == t; }
  bool isWord() const { return kind == Leaf && tok.type == Tok::Word; }
  bool is(const char* kw) const { return kind == Leaf && tok.is(kw); }
  bool isOp(const char* op) const { return kind == Leaf && tok.isOp(op); }
  bool isGroup() const { return kind == Group; }
  bool isComma() const { return kind == Leaf && tok.type == Tok::Comma; }
  bool isDot() const { return kind == Leaf && tok.type == Tok::Dot; }
};

Node MakeText(const QString& text, const QString& lead = QStringLiteral(" "));
Node MakeWord(const QString& word, const QString& lead = QStringLiteral(" "));
Node MakeComma(const QString& lead = QString());
Node MakeGroup(Seq kids, const QString& lead = QString());

// Builds the tree; throws TranslationError on unbalanced parentheses.
Seq BuildTree(std::vector<Token> tokens);

// Splits a sequence at its commas.
std::vector<Seq> SplitCommas(const Seq& seq);
// Joins parts with commas (", " between them).
Seq JoinCommas(const std::vector<Seq>& parts);
// The sequence with the space before its first node replaced.
Seq WithLead(Seq seq, const QString& lead);
QString LeadOf(const Seq& seq);

// Renders the sequence for the engine.
QString Print(const Seq& seq, Engine engine);
QString PrintNode(const Node& node, Engine engine);

// Engine form of a date literal written as 'dd/mm/yyyy', 'dd/mm/yyyy hh:mm[:ss]' or
// 'dd/mm/yy hh:mm' ('yyyy-mm-dd hh:mm:ss'); empty when the text is not such a date.
QString IsoDateLiteral(const QString& text);
// A date text as SQL Server reads it under the day-first setting ('dd/mm/yyyy', 'd/m/yy',
// with hh:mm[:ss[.mmm]], 'yyyymmdd', 'yyyy-mm-dd[Thh:mm:ss[.mmm]]'), or in the given CONVERT
// style: 'yyyy-mm-dd hh:mm:ss[.mmm]'; empty when it is no such date.
QString ParseDateText(const QString& text, std::optional<int> style);
QString DateLiteralText(const QString& text);
// A string literal for the engine (quotes doubled).
QString QuoteString(const QString& text);
// A name as the engine writes it (quoted when it must be).
QString RenderName(const QString& name, Engine engine, bool wasQuoted);

}  // namespace ado::dialect::detail
