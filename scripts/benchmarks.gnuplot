# Log-log plots of the benchmark medians: time against instrument count for
# the module, QTreeWidget and the floor, one panel per operation.
# Usage: gnuplot -e "data='docs/benchmarks-data.tsv'; out='docs/benchmarks.png'" scripts/benchmarks.gnuplot
set terminal pngcairo size 1200,900 font "sans,10"
set output out
set datafile separator "\t"
set logscale xy
set grid
set key top left
set xlabel "instruments"
set ylabel "ms"
set xtics ("2k" 2000, "20k" 20000, "200k" 200000)
set xrange [1500:300000]
set multiplot layout 2,2 title "Instrument tree: median times (log-log)"
panel(name) = sprintf("< grep -F '\"%s\"' %s", name, data)
set title "build"
plot panel("build") using 1:3 with linespoints lw 2 title "module", \
     panel("build") using 1:4 with linespoints title "QTreeWidget", \
     panel("build") using 1:5 with linespoints title "floor"
set title "checkAll (markets collapsed)"
plot panel("checkAll") using 1:3 with linespoints lw 2 title "module", \
     panel("checkAll") using 1:4 with linespoints title "QTreeWidget", \
     panel("checkAll") using 1:5 with linespoints title "floor"
set title "checkAll with HK expanded"
plot panel("checkAll, HK expanded") using 1:3 with linespoints lw 2 title "module", \
     panel("checkAll, HK expanded") using 1:4 with linespoints title "QTreeWidget", \
     panel("checkAll, HK expanded") using 1:5 with linespoints title "floor"
set title "setItemChecked, 1000 keys"
plot panel("setItemChecked, 1000 keys") using 1:3 with linespoints lw 2 title "module", \
     panel("setItemChecked, 1000 keys") using 1:4 with linespoints title "QTreeWidget", \
     panel("setItemChecked, 1000 keys") using 1:5 with linespoints title "floor"
unset multiplot
