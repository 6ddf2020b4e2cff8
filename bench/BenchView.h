#ifndef TC_BENCH_BENCHVIEW_H
#define TC_BENCH_BENCHVIEW_H

class QTreeView;
class QWidget;

/** What every contender's view gets, so that they are measured alike. */
namespace BenchView {

/** The toolkit's tree style sheet, a hidden header and uniform row heights, as the module's view has. */
void configure(QTreeView *view);
/** Shows @p widget at 420 by 800 pixels and lets it lay out and paint. */
void show(QWidget *widget);
/** Processes the events that are due (layouts, paints). */
void settle();

} // namespace BenchView

#endif // TC_BENCH_BENCHVIEW_H
