// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/paragraphanalysis.h"

#include "platform/characters.h"

namespace quillmar {

namespace {

// A line of exactly 130 characters still counts as short; the 131st makes it long.
constexpr int LongLineLength = 130;

struct LineClasses {
    int empty = 0;
    int indented = 0;
    int longLines = 0;
    int shortLines = 0;
};

// Each line falls into one class, the first that fits: a line of spaces alone is indented, not
// empty, and so is an indented line of 200 characters.
LineClasses CountClasses(const LineStarts &lines, qsizetype examined) {
    LineClasses classes;
    for (qsizetype i = 0; i < examined; ++i) {
        const QStringView line = lines[i];
        if (line.isEmpty())
            ++classes.empty;
        else if (line[0] == u' ' || line[0] == u'\t')
            ++classes.indented;
        else if (HasMoreCharactersThan(line, LongLineLength))
            ++classes.longLines;
        else
            ++classes.shortLines;
    }
    return classes;
}

} // namespace

std::optional<ParagraphRule> ChooseParagraphType(const LineStarts &lines) {
    // Large texts are judged by their first tenth.
    const qsizetype tenth = (lines.size() - 1) / 10;
    // 1000 lines give a tenth of 99 and are all examined; 1001 give 100, so 101 are.
    const qsizetype examined = tenth >= 100 ? tenth + 1 : lines.size();
    const LineClasses c = CountClasses(lines, examined);
    if (c.longLines > c.empty && c.longLines > c.indented)
        return ParagraphRule::Enter;
    // With 30 short lines, two empty ones are too few and three suffice.
    if (c.empty > c.indented && c.empty > c.shortLines / 15.0)
        return ParagraphRule::EmptyString;
    // A tie goes to indentation, unless both counts are zero.
    if (c.indented >= c.empty && c.indented > 0)
        return ParagraphRule::SpaceTab;
    if (c.shortLines > 0)
        return ParagraphRule::Enter;
    // Reached only when no line was examined.
    return std::nullopt;
}

void AnalyseParagraphs(RunContext &ctx) {
    ctx.Observer.StepStarted(RunStep::AnalysingText);
    const std::optional<ParagraphRule> chosen = ChooseParagraphType(ctx.Run.SourceLines);
    if (chosen) {
        // ApplyParagraphMode reads this option for each line, so it must be set before lines are
        // converted.
        ctx.Options.ParType = *chosen;
        ctx.Observer.ParagraphRuleChosen(*chosen);
    }
    ctx.Observer.StepFinished(RunStep::AnalysingText);
}

} // namespace quillmar
