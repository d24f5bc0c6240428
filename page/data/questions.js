// The compounds and ions that the quiz and the practice ask about: one table,
// each entry with an id that never changes.
//
// A row is one line "id|f|name|tags" for a compound and "id|f|name|tags|q"
// for an ion:
//   id    a whole number, the entry's for good: never reused, never renumbered
//   f     the formula text as this tool writes it (ionicFormula for a salt,
//         ASCII digits, "·" before the water of a hydrate; an ion's formula
//         without its charge; an organic compound's condensed formula)
//   name  the name as this tool writes it (an ion's with " ion")
//   tags  where it is asked, blank-separated: the practice topics (single,
//         onecharge, numeral, poly, acids, covalent, hydrates, alkanes,
//         organic) and the quiz's
//         kinds of compound (quiz:ionic, quiz:covalent, quiz:acid, quiz:hydrate)
//   q     the charge, for an ion only
//
// New rows are only appended, with the next id; no row is removed,
// reordered or given another formula. A compound found not to exist goes into
// NOT_KNOWN (compounds.js) and stays here: the draws pass over it. Rows
// appended together make a new edition of the table (EDITIONS). A practice
// set's code names the edition it was made with, and the set is drawn from the
// rows of that edition alone: appending rows moves no question of any code,
// and a compound put into NOT_KNOWN changes only the sets that asked it.

import { NOT_KNOWN } from "./compounds.js";

// One row a line, its fields split by "|": kept as one string, which the
// browser reads far faster than as array literals, and split once here.
const ROWS = `
1|H|hydrogen ion|single|1
2|Li|lithium ion|single|1
3|Na|sodium ion|single|1
4|K|potassium ion|single|1
5|Ag|silver ion|single|1
6|Mg|magnesium ion|single|2
7|Ca|calcium ion|single|2
8|Ba|barium ion|single|2
9|Zn|zinc ion|single|2
10|Al|aluminum ion|single|3
11|Cu|copper(I) ion|single|1
12|Cu|copper(II) ion|single|2
13|Fe|iron(II) ion|single|2
14|Fe|iron(III) ion|single|3
15|Co|cobalt(II) ion|single|2
16|Ni|nickel(II) ion|single|2
17|Mn|manganese(II) ion|single|2
18|Cr|chromium(III) ion|single|3
19|Sn|tin(II) ion|single|2
20|Sn|tin(IV) ion|single|4
21|Pb|lead(II) ion|single|2
22|Hg|mercury(II) ion|single|2
23|F|fluoride ion|single|-1
24|Cl|chloride ion|single|-1
25|Br|bromide ion|single|-1
26|I|iodide ion|single|-1
27|O|oxide ion|single|-2
28|S|sulfide ion|single|-2
29|N|nitride ion|single|-3
30|P|phosphide ion|single|-3
31|NH4|ammonium ion|poly|1
32|H3O|hydronium ion|poly|1
33|Hg2|mercury(I) ion|poly|2
34|OH|hydroxide ion|poly|-1
35|CN|cyanide ion|poly|-1
36|SCN|thiocyanate ion|poly|-1
37|O2|peroxide ion|poly|-2
38|CH3COO|acetate ion|poly|-1
39|C2O4|oxalate ion|poly|-2
40|CO3|carbonate ion|poly|-2
41|HCO3|hydrogen carbonate ion|poly|-1
42|NO3|nitrate ion|poly|-1
43|NO2|nitrite ion|poly|-1
44|SO4|sulfate ion|poly|-2
45|HSO4|hydrogen sulfate ion|poly|-1
46|SO3|sulfite ion|poly|-2
47|S2O3|thiosulfate ion|poly|-2
48|PO4|phosphate ion|poly|-3
49|HPO4|hydrogen phosphate ion|poly|-2
50|H2PO4|dihydrogen phosphate ion|poly|-1
51|ClO4|perchlorate ion|poly|-1
52|ClO3|chlorate ion|poly|-1
53|ClO2|chlorite ion|poly|-1
54|ClO|hypochlorite ion|poly|-1
55|MnO4|permanganate ion|poly|-1
56|CrO4|chromate ion|poly|-2
57|Cr2O7|dichromate ion|poly|-2
58|LiF|lithium fluoride|onecharge quiz:ionic
59|LiCl|lithium chloride|onecharge quiz:ionic
60|LiBr|lithium bromide|onecharge quiz:ionic
61|LiI|lithium iodide|onecharge quiz:ionic
62|Li2O|lithium oxide|onecharge quiz:ionic
63|Li2S|lithium sulfide|onecharge quiz:ionic
64|LiOH|lithium hydroxide|onecharge quiz:ionic
65|LiNO3|lithium nitrate|onecharge quiz:ionic
66|LiNO2|lithium nitrite|onecharge quiz:ionic
67|Li2SO4|lithium sulfate|onecharge quiz:ionic
68|Li2SO3|lithium sulfite|onecharge quiz:ionic
69|Li2CO3|lithium carbonate|onecharge quiz:ionic
70|LiHCO3|lithium hydrogen carbonate|onecharge quiz:ionic
71|Li3PO4|lithium phosphate|onecharge quiz:ionic
72|LiCH3COO|lithium acetate|onecharge quiz:ionic
73|LiClO3|lithium chlorate|onecharge quiz:ionic
74|LiCN|lithium cyanide|onecharge quiz:ionic
75|NaF|sodium fluoride|onecharge quiz:ionic
76|NaCl|sodium chloride|onecharge quiz:ionic
77|NaBr|sodium bromide|onecharge quiz:ionic
78|NaI|sodium iodide|onecharge quiz:ionic
79|Na2O|sodium oxide|onecharge quiz:ionic
80|Na2S|sodium sulfide|onecharge quiz:ionic
81|NaOH|sodium hydroxide|onecharge quiz:ionic
82|NaNO3|sodium nitrate|onecharge quiz:ionic
83|NaNO2|sodium nitrite|onecharge quiz:ionic
84|Na2SO4|sodium sulfate|onecharge quiz:ionic
85|Na2SO3|sodium sulfite|onecharge quiz:ionic
86|Na2CO3|sodium carbonate|onecharge quiz:ionic
87|NaHCO3|sodium hydrogen carbonate|onecharge quiz:ionic
88|Na3PO4|sodium phosphate|onecharge quiz:ionic
89|NaCH3COO|sodium acetate|onecharge quiz:ionic
90|NaClO3|sodium chlorate|onecharge quiz:ionic
91|NaCN|sodium cyanide|onecharge quiz:ionic
92|KF|potassium fluoride|onecharge quiz:ionic
93|KCl|potassium chloride|onecharge quiz:ionic
94|KBr|potassium bromide|onecharge quiz:ionic
95|KI|potassium iodide|onecharge quiz:ionic
96|K2O|potassium oxide|onecharge quiz:ionic
97|K2S|potassium sulfide|onecharge quiz:ionic
98|KOH|potassium hydroxide|onecharge quiz:ionic
99|KNO3|potassium nitrate|onecharge quiz:ionic
100|KNO2|potassium nitrite|onecharge quiz:ionic
101|K2SO4|potassium sulfate|onecharge quiz:ionic
102|K2SO3|potassium sulfite|onecharge quiz:ionic
103|K2CO3|potassium carbonate|onecharge quiz:ionic
104|KHCO3|potassium hydrogen carbonate|onecharge quiz:ionic
105|K3PO4|potassium phosphate|onecharge quiz:ionic
106|KCH3COO|potassium acetate|onecharge quiz:ionic
107|KClO3|potassium chlorate|onecharge quiz:ionic
108|KCN|potassium cyanide|onecharge quiz:ionic
109|AgF|silver fluoride|onecharge quiz:ionic
110|AgCl|silver chloride|onecharge quiz:ionic
111|AgBr|silver bromide|onecharge quiz:ionic
112|AgI|silver iodide|onecharge quiz:ionic
113|Ag2O|silver oxide|onecharge quiz:ionic
114|Ag2S|silver sulfide|onecharge quiz:ionic
115|AgOH|silver hydroxide|onecharge quiz:ionic
116|AgNO3|silver nitrate|onecharge quiz:ionic
117|AgNO2|silver nitrite|onecharge quiz:ionic
118|Ag2SO4|silver sulfate|onecharge quiz:ionic
119|Ag2SO3|silver sulfite|onecharge quiz:ionic
120|Ag2CO3|silver carbonate|onecharge quiz:ionic
121|AgHCO3|silver hydrogen carbonate|onecharge quiz:ionic
122|Ag3PO4|silver phosphate|onecharge quiz:ionic
123|AgCH3COO|silver acetate|onecharge quiz:ionic
124|AgClO3|silver chlorate|onecharge quiz:ionic
125|AgCN|silver cyanide|onecharge quiz:ionic
126|MgF2|magnesium fluoride|onecharge quiz:ionic
127|MgCl2|magnesium chloride|onecharge quiz:ionic
128|MgBr2|magnesium bromide|onecharge quiz:ionic
129|MgI2|magnesium iodide|onecharge quiz:ionic
130|MgO|magnesium oxide|onecharge quiz:ionic
131|MgS|magnesium sulfide|onecharge quiz:ionic
132|Mg(OH)2|magnesium hydroxide|onecharge quiz:ionic
133|Mg(NO3)2|magnesium nitrate|onecharge quiz:ionic
134|Mg(NO2)2|magnesium nitrite|onecharge quiz:ionic
135|MgSO4|magnesium sulfate|onecharge quiz:ionic
136|MgSO3|magnesium sulfite|onecharge quiz:ionic
137|MgCO3|magnesium carbonate|onecharge quiz:ionic
138|Mg(HCO3)2|magnesium hydrogen carbonate|onecharge quiz:ionic
139|Mg3(PO4)2|magnesium phosphate|onecharge quiz:ionic
140|Mg(CH3COO)2|magnesium acetate|onecharge quiz:ionic
141|Mg(ClO3)2|magnesium chlorate|onecharge quiz:ionic
142|Mg(CN)2|magnesium cyanide|onecharge quiz:ionic
143|CaF2|calcium fluoride|onecharge quiz:ionic
144|CaCl2|calcium chloride|onecharge quiz:ionic
145|CaBr2|calcium bromide|onecharge quiz:ionic
146|CaI2|calcium iodide|onecharge quiz:ionic
147|CaO|calcium oxide|onecharge quiz:ionic
148|CaS|calcium sulfide|onecharge quiz:ionic
149|Ca(OH)2|calcium hydroxide|onecharge quiz:ionic
150|Ca(NO3)2|calcium nitrate|onecharge quiz:ionic
151|Ca(NO2)2|calcium nitrite|onecharge quiz:ionic
152|CaSO4|calcium sulfate|onecharge quiz:ionic
153|CaSO3|calcium sulfite|onecharge quiz:ionic
154|CaCO3|calcium carbonate|onecharge quiz:ionic
155|Ca(HCO3)2|calcium hydrogen carbonate|onecharge quiz:ionic
156|Ca3(PO4)2|calcium phosphate|onecharge quiz:ionic
157|Ca(CH3COO)2|calcium acetate|onecharge quiz:ionic
158|Ca(ClO3)2|calcium chlorate|onecharge quiz:ionic
159|Ca(CN)2|calcium cyanide|onecharge quiz:ionic
160|BaF2|barium fluoride|onecharge quiz:ionic
161|BaCl2|barium chloride|onecharge quiz:ionic
162|BaBr2|barium bromide|onecharge quiz:ionic
163|BaI2|barium iodide|onecharge quiz:ionic
164|BaO|barium oxide|onecharge quiz:ionic
165|BaS|barium sulfide|onecharge quiz:ionic
166|Ba(OH)2|barium hydroxide|onecharge quiz:ionic
167|Ba(NO3)2|barium nitrate|onecharge quiz:ionic
168|Ba(NO2)2|barium nitrite|onecharge quiz:ionic
169|BaSO4|barium sulfate|onecharge quiz:ionic
170|BaSO3|barium sulfite|onecharge quiz:ionic
171|BaCO3|barium carbonate|onecharge quiz:ionic
172|Ba(HCO3)2|barium hydrogen carbonate|onecharge quiz:ionic
173|Ba3(PO4)2|barium phosphate|onecharge quiz:ionic
174|Ba(CH3COO)2|barium acetate|onecharge quiz:ionic
175|Ba(ClO3)2|barium chlorate|onecharge quiz:ionic
176|Ba(CN)2|barium cyanide|onecharge quiz:ionic
177|ZnF2|zinc fluoride|onecharge quiz:ionic
178|ZnCl2|zinc chloride|onecharge quiz:ionic
179|ZnBr2|zinc bromide|onecharge quiz:ionic
180|ZnI2|zinc iodide|onecharge quiz:ionic
181|ZnO|zinc oxide|onecharge quiz:ionic
182|ZnS|zinc sulfide|onecharge quiz:ionic
183|Zn(OH)2|zinc hydroxide|onecharge quiz:ionic
184|Zn(NO3)2|zinc nitrate|onecharge quiz:ionic
185|Zn(NO2)2|zinc nitrite|onecharge quiz:ionic
186|ZnSO4|zinc sulfate|onecharge quiz:ionic
187|ZnSO3|zinc sulfite|onecharge quiz:ionic
188|ZnCO3|zinc carbonate|onecharge quiz:ionic
189|Zn(HCO3)2|zinc hydrogen carbonate|onecharge quiz:ionic
190|Zn3(PO4)2|zinc phosphate|onecharge quiz:ionic
191|Zn(CH3COO)2|zinc acetate|onecharge quiz:ionic
192|Zn(ClO3)2|zinc chlorate|onecharge quiz:ionic
193|Zn(CN)2|zinc cyanide|onecharge quiz:ionic
194|AlF3|aluminum fluoride|onecharge quiz:ionic
195|AlCl3|aluminum chloride|onecharge quiz:ionic
196|AlBr3|aluminum bromide|onecharge quiz:ionic
197|AlI3|aluminum iodide|onecharge quiz:ionic
198|Al2O3|aluminum oxide|onecharge quiz:ionic
199|Al2S3|aluminum sulfide|onecharge quiz:ionic
200|Al(OH)3|aluminum hydroxide|onecharge quiz:ionic
201|Al(NO3)3|aluminum nitrate|onecharge quiz:ionic
202|Al(NO2)3|aluminum nitrite|onecharge quiz:ionic
203|Al2(SO4)3|aluminum sulfate|onecharge quiz:ionic
204|Al2(SO3)3|aluminum sulfite|onecharge quiz:ionic
205|Al2(CO3)3|aluminum carbonate|onecharge quiz:ionic
206|Al(HCO3)3|aluminum hydrogen carbonate|onecharge quiz:ionic
207|AlPO4|aluminum phosphate|onecharge quiz:ionic
208|Al(CH3COO)3|aluminum acetate|onecharge quiz:ionic
209|Al(ClO3)3|aluminum chlorate|onecharge quiz:ionic
210|Al(CN)3|aluminum cyanide|onecharge quiz:ionic
211|NH4F|ammonium fluoride|onecharge quiz:ionic
212|NH4Cl|ammonium chloride|onecharge quiz:ionic
213|NH4Br|ammonium bromide|onecharge quiz:ionic
214|NH4I|ammonium iodide|onecharge quiz:ionic
215|(NH4)2S|ammonium sulfide|onecharge quiz:ionic
216|NH4OH|ammonium hydroxide|onecharge quiz:ionic
217|NH4NO3|ammonium nitrate|onecharge quiz:ionic
218|NH4NO2|ammonium nitrite|onecharge quiz:ionic
219|(NH4)2SO4|ammonium sulfate|onecharge quiz:ionic
220|(NH4)2SO3|ammonium sulfite|onecharge quiz:ionic
221|(NH4)2CO3|ammonium carbonate|onecharge quiz:ionic
222|NH4HCO3|ammonium hydrogen carbonate|onecharge quiz:ionic
223|(NH4)3PO4|ammonium phosphate|onecharge quiz:ionic
224|NH4CH3COO|ammonium acetate|onecharge quiz:ionic
225|NH4ClO3|ammonium chlorate|onecharge quiz:ionic
226|NH4CN|ammonium cyanide|onecharge quiz:ionic
227|CuF|copper(I) fluoride|numeral quiz:ionic
228|CuCl|copper(I) chloride|numeral quiz:ionic
229|CuBr|copper(I) bromide|numeral quiz:ionic
230|CuI|copper(I) iodide|numeral quiz:ionic
231|Cu2O|copper(I) oxide|numeral quiz:ionic
232|Cu2S|copper(I) sulfide|numeral quiz:ionic
233|CuOH|copper(I) hydroxide|numeral quiz:ionic
234|CuNO3|copper(I) nitrate|numeral quiz:ionic
235|Cu2SO4|copper(I) sulfate|numeral quiz:ionic
236|Cu2CO3|copper(I) carbonate|numeral quiz:ionic
237|Cu3PO4|copper(I) phosphate|numeral quiz:ionic
238|CuCH3COO|copper(I) acetate|numeral quiz:ionic
239|CuF2|copper(II) fluoride|numeral quiz:ionic
240|CuCl2|copper(II) chloride|numeral quiz:ionic
241|CuBr2|copper(II) bromide|numeral quiz:ionic
242|CuI2|copper(II) iodide|numeral quiz:ionic
243|CuO|copper(II) oxide|numeral quiz:ionic
244|CuS|copper(II) sulfide|numeral quiz:ionic
245|Cu(OH)2|copper(II) hydroxide|numeral quiz:ionic
246|Cu(NO3)2|copper(II) nitrate|numeral quiz:ionic
247|CuSO4|copper(II) sulfate|numeral quiz:ionic
248|CuCO3|copper(II) carbonate|numeral quiz:ionic
249|Cu3(PO4)2|copper(II) phosphate|numeral quiz:ionic
250|Cu(CH3COO)2|copper(II) acetate|numeral quiz:ionic
251|FeF2|iron(II) fluoride|numeral quiz:ionic
252|FeCl2|iron(II) chloride|numeral quiz:ionic
253|FeBr2|iron(II) bromide|numeral quiz:ionic
254|FeI2|iron(II) iodide|numeral quiz:ionic
255|FeO|iron(II) oxide|numeral quiz:ionic
256|FeS|iron(II) sulfide|numeral quiz:ionic
257|Fe(OH)2|iron(II) hydroxide|numeral quiz:ionic
258|Fe(NO3)2|iron(II) nitrate|numeral quiz:ionic
259|FeSO4|iron(II) sulfate|numeral quiz:ionic
260|FeCO3|iron(II) carbonate|numeral quiz:ionic
261|Fe3(PO4)2|iron(II) phosphate|numeral quiz:ionic
262|Fe(CH3COO)2|iron(II) acetate|numeral quiz:ionic
263|FeF3|iron(III) fluoride|numeral quiz:ionic
264|FeCl3|iron(III) chloride|numeral quiz:ionic
265|FeBr3|iron(III) bromide|numeral quiz:ionic
266|FeI3|iron(III) iodide|numeral quiz:ionic
267|Fe2O3|iron(III) oxide|numeral quiz:ionic
268|Fe2S3|iron(III) sulfide|numeral quiz:ionic
269|Fe(OH)3|iron(III) hydroxide|numeral quiz:ionic
270|Fe(NO3)3|iron(III) nitrate|numeral quiz:ionic
271|Fe2(SO4)3|iron(III) sulfate|numeral quiz:ionic
272|Fe2(CO3)3|iron(III) carbonate|numeral quiz:ionic
273|FePO4|iron(III) phosphate|numeral quiz:ionic
274|Fe(CH3COO)3|iron(III) acetate|numeral quiz:ionic
275|CoF2|cobalt(II) fluoride|numeral quiz:ionic
276|CoCl2|cobalt(II) chloride|numeral quiz:ionic
277|CoBr2|cobalt(II) bromide|numeral quiz:ionic
278|CoI2|cobalt(II) iodide|numeral quiz:ionic
279|CoO|cobalt(II) oxide|numeral quiz:ionic
280|CoS|cobalt(II) sulfide|numeral quiz:ionic
281|Co(OH)2|cobalt(II) hydroxide|numeral quiz:ionic
282|Co(NO3)2|cobalt(II) nitrate|numeral quiz:ionic
283|CoSO4|cobalt(II) sulfate|numeral quiz:ionic
284|CoCO3|cobalt(II) carbonate|numeral quiz:ionic
285|Co3(PO4)2|cobalt(II) phosphate|numeral quiz:ionic
286|Co(CH3COO)2|cobalt(II) acetate|numeral quiz:ionic
287|NiF2|nickel(II) fluoride|numeral quiz:ionic
288|NiCl2|nickel(II) chloride|numeral quiz:ionic
289|NiBr2|nickel(II) bromide|numeral quiz:ionic
290|NiI2|nickel(II) iodide|numeral quiz:ionic
291|NiO|nickel(II) oxide|numeral quiz:ionic
292|NiS|nickel(II) sulfide|numeral quiz:ionic
293|Ni(OH)2|nickel(II) hydroxide|numeral quiz:ionic
294|Ni(NO3)2|nickel(II) nitrate|numeral quiz:ionic
295|NiSO4|nickel(II) sulfate|numeral quiz:ionic
296|NiCO3|nickel(II) carbonate|numeral quiz:ionic
297|Ni3(PO4)2|nickel(II) phosphate|numeral quiz:ionic
298|Ni(CH3COO)2|nickel(II) acetate|numeral quiz:ionic
299|MnF2|manganese(II) fluoride|numeral quiz:ionic
300|MnCl2|manganese(II) chloride|numeral quiz:ionic
301|MnBr2|manganese(II) bromide|numeral quiz:ionic
302|MnI2|manganese(II) iodide|numeral quiz:ionic
303|MnO|manganese(II) oxide|numeral quiz:ionic
304|MnS|manganese(II) sulfide|numeral quiz:ionic
305|Mn(OH)2|manganese(II) hydroxide|numeral quiz:ionic
306|Mn(NO3)2|manganese(II) nitrate|numeral quiz:ionic
307|MnSO4|manganese(II) sulfate|numeral quiz:ionic
308|MnCO3|manganese(II) carbonate|numeral quiz:ionic
309|Mn3(PO4)2|manganese(II) phosphate|numeral quiz:ionic
310|Mn(CH3COO)2|manganese(II) acetate|numeral quiz:ionic
311|CrF3|chromium(III) fluoride|numeral quiz:ionic
312|CrCl3|chromium(III) chloride|numeral quiz:ionic
313|CrBr3|chromium(III) bromide|numeral quiz:ionic
314|CrI3|chromium(III) iodide|numeral quiz:ionic
315|Cr2O3|chromium(III) oxide|numeral quiz:ionic
316|Cr2S3|chromium(III) sulfide|numeral quiz:ionic
317|Cr(OH)3|chromium(III) hydroxide|numeral quiz:ionic
318|Cr(NO3)3|chromium(III) nitrate|numeral quiz:ionic
319|Cr2(SO4)3|chromium(III) sulfate|numeral quiz:ionic
320|Cr2(CO3)3|chromium(III) carbonate|numeral quiz:ionic
321|CrPO4|chromium(III) phosphate|numeral quiz:ionic
322|Cr(CH3COO)3|chromium(III) acetate|numeral quiz:ionic
323|SnF2|tin(II) fluoride|numeral quiz:ionic
324|SnCl2|tin(II) chloride|numeral quiz:ionic
325|SnBr2|tin(II) bromide|numeral quiz:ionic
326|SnI2|tin(II) iodide|numeral quiz:ionic
327|SnO|tin(II) oxide|numeral quiz:ionic
328|SnS|tin(II) sulfide|numeral quiz:ionic
329|Sn(OH)2|tin(II) hydroxide|numeral quiz:ionic
330|Sn(NO3)2|tin(II) nitrate|numeral quiz:ionic
331|SnSO4|tin(II) sulfate|numeral quiz:ionic
332|SnCO3|tin(II) carbonate|numeral quiz:ionic
333|Sn3(PO4)2|tin(II) phosphate|numeral quiz:ionic
334|Sn(CH3COO)2|tin(II) acetate|numeral quiz:ionic
335|SnF4|tin(IV) fluoride|numeral quiz:ionic
336|SnCl4|tin(IV) chloride|numeral quiz:ionic
337|SnBr4|tin(IV) bromide|numeral quiz:ionic
338|SnI4|tin(IV) iodide|numeral quiz:ionic
339|SnO2|tin(IV) oxide|numeral quiz:ionic
340|SnS2|tin(IV) sulfide|numeral quiz:ionic
341|Sn(OH)4|tin(IV) hydroxide|numeral quiz:ionic
342|Sn(NO3)4|tin(IV) nitrate|numeral quiz:ionic
343|Sn(SO4)2|tin(IV) sulfate|numeral quiz:ionic
344|Sn(CO3)2|tin(IV) carbonate|numeral quiz:ionic
345|Sn3(PO4)4|tin(IV) phosphate|numeral quiz:ionic
346|Sn(CH3COO)4|tin(IV) acetate|numeral quiz:ionic
347|PbF2|lead(II) fluoride|numeral quiz:ionic
348|PbCl2|lead(II) chloride|numeral quiz:ionic
349|PbBr2|lead(II) bromide|numeral quiz:ionic
350|PbI2|lead(II) iodide|numeral quiz:ionic
351|PbO|lead(II) oxide|numeral quiz:ionic
352|PbS|lead(II) sulfide|numeral quiz:ionic
353|Pb(OH)2|lead(II) hydroxide|numeral quiz:ionic
354|Pb(NO3)2|lead(II) nitrate|numeral quiz:ionic
355|PbSO4|lead(II) sulfate|numeral quiz:ionic
356|PbCO3|lead(II) carbonate|numeral quiz:ionic
357|Pb3(PO4)2|lead(II) phosphate|numeral quiz:ionic
358|Pb(CH3COO)2|lead(II) acetate|numeral quiz:ionic
359|PbF4|lead(IV) fluoride|numeral
360|PbCl4|lead(IV) chloride|numeral
361|PbBr4|lead(IV) bromide|numeral
362|PbI4|lead(IV) iodide|numeral
363|PbO2|lead(IV) oxide|numeral
364|PbS2|lead(IV) sulfide|numeral
365|Pb(OH)4|lead(IV) hydroxide|numeral
366|Pb(NO3)4|lead(IV) nitrate|numeral
367|Pb(SO4)2|lead(IV) sulfate|numeral
368|Pb(CO3)2|lead(IV) carbonate|numeral
369|Pb3(PO4)4|lead(IV) phosphate|numeral
370|Pb(CH3COO)4|lead(IV) acetate|numeral
371|HgF2|mercury(II) fluoride|numeral quiz:ionic
372|HgCl2|mercury(II) chloride|numeral quiz:ionic
373|HgBr2|mercury(II) bromide|numeral quiz:ionic
374|HgI2|mercury(II) iodide|numeral quiz:ionic
375|HgO|mercury(II) oxide|numeral quiz:ionic
376|HgS|mercury(II) sulfide|numeral quiz:ionic
377|Hg(OH)2|mercury(II) hydroxide|numeral quiz:ionic
378|Hg(NO3)2|mercury(II) nitrate|numeral quiz:ionic
379|HgSO4|mercury(II) sulfate|numeral quiz:ionic
380|HgCO3|mercury(II) carbonate|numeral quiz:ionic
381|Hg3(PO4)2|mercury(II) phosphate|numeral quiz:ionic
382|Hg(CH3COO)2|mercury(II) acetate|numeral quiz:ionic
383|Hg2F2|mercury(I) fluoride|numeral quiz:ionic
384|Hg2Cl2|mercury(I) chloride|numeral quiz:ionic
385|Hg2Br2|mercury(I) bromide|numeral quiz:ionic
386|Hg2I2|mercury(I) iodide|numeral quiz:ionic
387|Hg2O|mercury(I) oxide|numeral quiz:ionic
388|Hg2S|mercury(I) sulfide|numeral quiz:ionic
389|Hg2(OH)2|mercury(I) hydroxide|numeral quiz:ionic
390|Hg2(NO3)2|mercury(I) nitrate|numeral quiz:ionic
391|Hg2SO4|mercury(I) sulfate|numeral quiz:ionic
392|Hg2CO3|mercury(I) carbonate|numeral quiz:ionic
393|(Hg2)3(PO4)2|mercury(I) phosphate|numeral quiz:ionic
394|Hg2(CH3COO)2|mercury(I) acetate|numeral quiz:ionic
395|HF|hydrofluoric acid|acids quiz:acid
396|HCl|hydrochloric acid|acids quiz:acid
397|HBr|hydrobromic acid|acids quiz:acid
398|HI|hydroiodic acid|acids quiz:acid
399|H2S|hydrosulfuric acid|acids quiz:acid
400|HCN|hydrocyanic acid|acids quiz:acid
401|HNO3|nitric acid|acids quiz:acid
402|HNO2|nitrous acid|acids quiz:acid
403|H2SO4|sulfuric acid|acids quiz:acid
404|H2SO3|sulfurous acid|acids quiz:acid
405|H3PO4|phosphoric acid|acids quiz:acid
406|H2CO3|carbonic acid|acids quiz:acid
407|HClO4|perchloric acid|acids quiz:acid
408|HClO3|chloric acid|acids quiz:acid
409|HClO2|chlorous acid|acids quiz:acid
410|HClO|hypochlorous acid|acids quiz:acid
411|CH3COOH|acetic acid|acids quiz:acid
412|H2C2O4|oxalic acid|acids quiz:acid
413|HBrO3|bromic acid|acids
414|HIO3|iodic acid|acids
415|CO|carbon monoxide|covalent quiz:covalent
416|CO2|carbon dioxide|covalent quiz:covalent
417|N2O5|dinitrogen pentoxide|covalent quiz:covalent
418|N2O4|dinitrogen tetroxide|covalent quiz:covalent
419|NO2|nitrogen dioxide|covalent quiz:covalent
420|N2O|dinitrogen monoxide|covalent quiz:covalent
421|NO|nitrogen monoxide|covalent
422|N2O3|dinitrogen trioxide|covalent quiz:covalent
423|SO3|sulfur trioxide|covalent quiz:covalent
424|SO2|sulfur dioxide|covalent quiz:covalent
425|PCl5|phosphorus pentachloride|covalent quiz:covalent
426|PCl3|phosphorus trichloride|covalent quiz:covalent
427|PBr3|phosphorus tribromide|covalent
428|CCl4|carbon tetrachloride|covalent quiz:covalent
429|SF6|sulfur hexafluoride|covalent quiz:covalent
430|SCl2|sulfur dichloride|covalent
431|P4O10|tetraphosphorus decoxide|covalent quiz:covalent
432|P2O5|diphosphorus pentoxide|covalent
433|BF3|boron trifluoride|covalent quiz:covalent
434|SiCl4|silicon tetrachloride|covalent quiz:covalent
435|SiO2|silicon dioxide|covalent
436|IF7|iodine heptafluoride|covalent quiz:covalent
437|Cl2O7|dichlorine heptoxide|covalent quiz:covalent
438|CS2|carbon disulfide|covalent quiz:covalent
439|OF2|oxygen difluoride|covalent quiz:covalent
440|NF3|nitrogen trifluoride|covalent
441|XeF4|xenon tetrafluoride|covalent
442|ClF3|chlorine trifluoride|covalent
443|CuSO4·5H2O|copper(II) sulfate pentahydrate|hydrates quiz:hydrate
444|MgSO4·7H2O|magnesium sulfate heptahydrate|hydrates quiz:hydrate
445|CaCl2·2H2O|calcium chloride dihydrate|hydrates quiz:hydrate
446|Na2CO3·10H2O|sodium carbonate decahydrate|hydrates quiz:hydrate
447|CoCl2·6H2O|cobalt(II) chloride hexahydrate|hydrates quiz:hydrate
448|BaCl2·2H2O|barium chloride dihydrate|hydrates quiz:hydrate
449|CaSO4·2H2O|calcium sulfate dihydrate|hydrates
450|Na2SO4·10H2O|sodium sulfate decahydrate|hydrates
451|FeSO4·7H2O|iron(II) sulfate heptahydrate|hydrates
452|NiCl2·6H2O|nickel(II) chloride hexahydrate|hydrates
453|ZnSO4·7H2O|zinc sulfate heptahydrate|hydrates
454|CuCl2·2H2O|copper(II) chloride dihydrate|hydrates
455|MgCl2·6H2O|magnesium chloride hexahydrate|hydrates
456|FeCl3·6H2O|iron(III) chloride hexahydrate|hydrates
457|Na2S2O3·5H2O|sodium thiosulfate pentahydrate|hydrates
458|LiCl·H2O|lithium chloride monohydrate|hydrates
459|Li3N|lithium nitride|quiz:ionic
460|LiSCN|lithium thiocyanate|quiz:ionic
461|Li2C2O4|lithium oxalate|quiz:ionic
462|LiHSO4|lithium hydrogen sulfate|quiz:ionic
463|Li2S2O3|lithium thiosulfate|quiz:ionic
464|Li2HPO4|lithium hydrogen phosphate|quiz:ionic
465|LiH2PO4|lithium dihydrogen phosphate|quiz:ionic
466|LiClO4|lithium perchlorate|quiz:ionic
467|LiClO2|lithium chlorite|quiz:ionic
468|LiClO|lithium hypochlorite|quiz:ionic
469|LiMnO4|lithium permanganate|quiz:ionic
470|Li2CrO4|lithium chromate|quiz:ionic
471|Li2Cr2O7|lithium dichromate|quiz:ionic
472|Na3N|sodium nitride|quiz:ionic
473|NaSCN|sodium thiocyanate|quiz:ionic
474|Na2C2O4|sodium oxalate|quiz:ionic
475|NaHSO4|sodium hydrogen sulfate|quiz:ionic
476|Na2S2O3|sodium thiosulfate|quiz:ionic
477|Na2HPO4|sodium hydrogen phosphate|quiz:ionic
478|NaH2PO4|sodium dihydrogen phosphate|quiz:ionic
479|NaClO4|sodium perchlorate|quiz:ionic
480|NaClO2|sodium chlorite|quiz:ionic
481|NaClO|sodium hypochlorite|quiz:ionic
482|NaMnO4|sodium permanganate|quiz:ionic
483|Na2CrO4|sodium chromate|quiz:ionic
484|Na2Cr2O7|sodium dichromate|quiz:ionic
485|K3N|potassium nitride|quiz:ionic
486|KSCN|potassium thiocyanate|quiz:ionic
487|K2C2O4|potassium oxalate|quiz:ionic
488|KHSO4|potassium hydrogen sulfate|quiz:ionic
489|K2S2O3|potassium thiosulfate|quiz:ionic
490|K2HPO4|potassium hydrogen phosphate|quiz:ionic
491|KH2PO4|potassium dihydrogen phosphate|quiz:ionic
492|KClO4|potassium perchlorate|quiz:ionic
493|KClO2|potassium chlorite|quiz:ionic
494|KClO|potassium hypochlorite|quiz:ionic
495|KMnO4|potassium permanganate|quiz:ionic
496|K2CrO4|potassium chromate|quiz:ionic
497|K2Cr2O7|potassium dichromate|quiz:ionic
498|Ag3N|silver nitride|quiz:ionic
499|AgSCN|silver thiocyanate|quiz:ionic
500|Ag2C2O4|silver oxalate|quiz:ionic
501|AgHSO4|silver hydrogen sulfate|quiz:ionic
502|Ag2S2O3|silver thiosulfate|quiz:ionic
503|Ag2HPO4|silver hydrogen phosphate|quiz:ionic
504|AgH2PO4|silver dihydrogen phosphate|quiz:ionic
505|AgClO4|silver perchlorate|quiz:ionic
506|AgClO2|silver chlorite|quiz:ionic
507|AgClO|silver hypochlorite|quiz:ionic
508|AgMnO4|silver permanganate|quiz:ionic
509|Ag2CrO4|silver chromate|quiz:ionic
510|Ag2Cr2O7|silver dichromate|quiz:ionic
511|Mg3N2|magnesium nitride|quiz:ionic
512|Mg(SCN)2|magnesium thiocyanate|quiz:ionic
513|MgC2O4|magnesium oxalate|quiz:ionic
514|Mg(HSO4)2|magnesium hydrogen sulfate|quiz:ionic
515|MgS2O3|magnesium thiosulfate|quiz:ionic
516|MgHPO4|magnesium hydrogen phosphate|quiz:ionic
517|Mg(H2PO4)2|magnesium dihydrogen phosphate|quiz:ionic
518|Mg(ClO4)2|magnesium perchlorate|quiz:ionic
519|Mg(ClO2)2|magnesium chlorite|quiz:ionic
520|Mg(ClO)2|magnesium hypochlorite|quiz:ionic
521|Mg(MnO4)2|magnesium permanganate|quiz:ionic
522|MgCrO4|magnesium chromate|quiz:ionic
523|MgCr2O7|magnesium dichromate|quiz:ionic
524|Ca3N2|calcium nitride|quiz:ionic
525|Ca(SCN)2|calcium thiocyanate|quiz:ionic
526|CaC2O4|calcium oxalate|quiz:ionic
527|Ca(HSO4)2|calcium hydrogen sulfate|quiz:ionic
528|CaS2O3|calcium thiosulfate|quiz:ionic
529|CaHPO4|calcium hydrogen phosphate|quiz:ionic
530|Ca(H2PO4)2|calcium dihydrogen phosphate|quiz:ionic
531|Ca(ClO4)2|calcium perchlorate|quiz:ionic
532|Ca(ClO2)2|calcium chlorite|quiz:ionic
533|Ca(ClO)2|calcium hypochlorite|quiz:ionic
534|Ca(MnO4)2|calcium permanganate|quiz:ionic
535|CaCrO4|calcium chromate|quiz:ionic
536|CaCr2O7|calcium dichromate|quiz:ionic
537|Ba3N2|barium nitride|quiz:ionic
538|Ba(SCN)2|barium thiocyanate|quiz:ionic
539|BaC2O4|barium oxalate|quiz:ionic
540|Ba(HSO4)2|barium hydrogen sulfate|quiz:ionic
541|BaS2O3|barium thiosulfate|quiz:ionic
542|BaHPO4|barium hydrogen phosphate|quiz:ionic
543|Ba(H2PO4)2|barium dihydrogen phosphate|quiz:ionic
544|Ba(ClO4)2|barium perchlorate|quiz:ionic
545|Ba(ClO2)2|barium chlorite|quiz:ionic
546|Ba(ClO)2|barium hypochlorite|quiz:ionic
547|Ba(MnO4)2|barium permanganate|quiz:ionic
548|BaCrO4|barium chromate|quiz:ionic
549|BaCr2O7|barium dichromate|quiz:ionic
550|Zn3N2|zinc nitride|quiz:ionic
551|Zn(SCN)2|zinc thiocyanate|quiz:ionic
552|ZnC2O4|zinc oxalate|quiz:ionic
553|Zn(HSO4)2|zinc hydrogen sulfate|quiz:ionic
554|ZnS2O3|zinc thiosulfate|quiz:ionic
555|ZnHPO4|zinc hydrogen phosphate|quiz:ionic
556|Zn(H2PO4)2|zinc dihydrogen phosphate|quiz:ionic
557|Zn(ClO4)2|zinc perchlorate|quiz:ionic
558|Zn(ClO2)2|zinc chlorite|quiz:ionic
559|Zn(ClO)2|zinc hypochlorite|quiz:ionic
560|Zn(MnO4)2|zinc permanganate|quiz:ionic
561|ZnCrO4|zinc chromate|quiz:ionic
562|ZnCr2O7|zinc dichromate|quiz:ionic
563|AlN|aluminum nitride|quiz:ionic
564|Al(SCN)3|aluminum thiocyanate|quiz:ionic
565|Al2(C2O4)3|aluminum oxalate|quiz:ionic
566|Al(HSO4)3|aluminum hydrogen sulfate|quiz:ionic
567|Al2(S2O3)3|aluminum thiosulfate|quiz:ionic
568|Al2(HPO4)3|aluminum hydrogen phosphate|quiz:ionic
569|Al(H2PO4)3|aluminum dihydrogen phosphate|quiz:ionic
570|Al(ClO4)3|aluminum perchlorate|quiz:ionic
571|Al(ClO2)3|aluminum chlorite|quiz:ionic
572|Al(ClO)3|aluminum hypochlorite|quiz:ionic
573|Al(MnO4)3|aluminum permanganate|quiz:ionic
574|Al2(CrO4)3|aluminum chromate|quiz:ionic
575|Al2(Cr2O7)3|aluminum dichromate|quiz:ionic
576|Cu3N|copper(I) nitride|quiz:ionic
577|CuCN|copper(I) cyanide|quiz:ionic
578|CuSCN|copper(I) thiocyanate|quiz:ionic
579|Cu2C2O4|copper(I) oxalate|quiz:ionic
580|CuHCO3|copper(I) hydrogen carbonate|quiz:ionic
581|CuNO2|copper(I) nitrite|quiz:ionic
582|CuHSO4|copper(I) hydrogen sulfate|quiz:ionic
583|Cu2SO3|copper(I) sulfite|quiz:ionic
584|Cu2S2O3|copper(I) thiosulfate|quiz:ionic
585|Cu2HPO4|copper(I) hydrogen phosphate|quiz:ionic
586|CuH2PO4|copper(I) dihydrogen phosphate|quiz:ionic
587|CuClO4|copper(I) perchlorate|quiz:ionic
588|CuClO3|copper(I) chlorate|quiz:ionic
589|CuClO2|copper(I) chlorite|quiz:ionic
590|CuClO|copper(I) hypochlorite|quiz:ionic
591|CuMnO4|copper(I) permanganate|quiz:ionic
592|Cu2CrO4|copper(I) chromate|quiz:ionic
593|Cu2Cr2O7|copper(I) dichromate|quiz:ionic
594|Cu3N2|copper(II) nitride|quiz:ionic
595|Cu(CN)2|copper(II) cyanide|quiz:ionic
596|Cu(SCN)2|copper(II) thiocyanate|quiz:ionic
597|CuC2O4|copper(II) oxalate|quiz:ionic
598|Cu(HCO3)2|copper(II) hydrogen carbonate|quiz:ionic
599|Cu(NO2)2|copper(II) nitrite|quiz:ionic
600|Cu(HSO4)2|copper(II) hydrogen sulfate|quiz:ionic
601|CuSO3|copper(II) sulfite|quiz:ionic
602|CuS2O3|copper(II) thiosulfate|quiz:ionic
603|CuHPO4|copper(II) hydrogen phosphate|quiz:ionic
604|Cu(H2PO4)2|copper(II) dihydrogen phosphate|quiz:ionic
605|Cu(ClO4)2|copper(II) perchlorate|quiz:ionic
606|Cu(ClO3)2|copper(II) chlorate|quiz:ionic
607|Cu(ClO2)2|copper(II) chlorite|quiz:ionic
608|Cu(ClO)2|copper(II) hypochlorite|quiz:ionic
609|Cu(MnO4)2|copper(II) permanganate|quiz:ionic
610|CuCrO4|copper(II) chromate|quiz:ionic
611|CuCr2O7|copper(II) dichromate|quiz:ionic
612|Fe3N2|iron(II) nitride|quiz:ionic
613|Fe(CN)2|iron(II) cyanide|quiz:ionic
614|Fe(SCN)2|iron(II) thiocyanate|quiz:ionic
615|FeC2O4|iron(II) oxalate|quiz:ionic
616|Fe(HCO3)2|iron(II) hydrogen carbonate|quiz:ionic
617|Fe(NO2)2|iron(II) nitrite|quiz:ionic
618|Fe(HSO4)2|iron(II) hydrogen sulfate|quiz:ionic
619|FeSO3|iron(II) sulfite|quiz:ionic
620|FeS2O3|iron(II) thiosulfate|quiz:ionic
621|FeHPO4|iron(II) hydrogen phosphate|quiz:ionic
622|Fe(H2PO4)2|iron(II) dihydrogen phosphate|quiz:ionic
623|Fe(ClO4)2|iron(II) perchlorate|quiz:ionic
624|Fe(ClO3)2|iron(II) chlorate|quiz:ionic
625|Fe(ClO2)2|iron(II) chlorite|quiz:ionic
626|Fe(ClO)2|iron(II) hypochlorite|quiz:ionic
627|Fe(MnO4)2|iron(II) permanganate|quiz:ionic
628|FeCrO4|iron(II) chromate|quiz:ionic
629|FeCr2O7|iron(II) dichromate|quiz:ionic
630|FeN|iron(III) nitride|quiz:ionic
631|Fe(CN)3|iron(III) cyanide|quiz:ionic
632|Fe(SCN)3|iron(III) thiocyanate|quiz:ionic
633|Fe2(C2O4)3|iron(III) oxalate|quiz:ionic
634|Fe(HCO3)3|iron(III) hydrogen carbonate|quiz:ionic
635|Fe(NO2)3|iron(III) nitrite|quiz:ionic
636|Fe(HSO4)3|iron(III) hydrogen sulfate|quiz:ionic
637|Fe2(SO3)3|iron(III) sulfite|quiz:ionic
638|Fe2(S2O3)3|iron(III) thiosulfate|quiz:ionic
639|Fe2(HPO4)3|iron(III) hydrogen phosphate|quiz:ionic
640|Fe(H2PO4)3|iron(III) dihydrogen phosphate|quiz:ionic
641|Fe(ClO4)3|iron(III) perchlorate|quiz:ionic
642|Fe(ClO3)3|iron(III) chlorate|quiz:ionic
643|Fe(ClO2)3|iron(III) chlorite|quiz:ionic
644|Fe(ClO)3|iron(III) hypochlorite|quiz:ionic
645|Fe(MnO4)3|iron(III) permanganate|quiz:ionic
646|Fe2(CrO4)3|iron(III) chromate|quiz:ionic
647|Fe2(Cr2O7)3|iron(III) dichromate|quiz:ionic
648|Co3N2|cobalt(II) nitride|quiz:ionic
649|Co(CN)2|cobalt(II) cyanide|quiz:ionic
650|Co(SCN)2|cobalt(II) thiocyanate|quiz:ionic
651|CoC2O4|cobalt(II) oxalate|quiz:ionic
652|Co(HCO3)2|cobalt(II) hydrogen carbonate|quiz:ionic
653|Co(NO2)2|cobalt(II) nitrite|quiz:ionic
654|Co(HSO4)2|cobalt(II) hydrogen sulfate|quiz:ionic
655|CoSO3|cobalt(II) sulfite|quiz:ionic
656|CoS2O3|cobalt(II) thiosulfate|quiz:ionic
657|CoHPO4|cobalt(II) hydrogen phosphate|quiz:ionic
658|Co(H2PO4)2|cobalt(II) dihydrogen phosphate|quiz:ionic
659|Co(ClO4)2|cobalt(II) perchlorate|quiz:ionic
660|Co(ClO3)2|cobalt(II) chlorate|quiz:ionic
661|Co(ClO2)2|cobalt(II) chlorite|quiz:ionic
662|Co(ClO)2|cobalt(II) hypochlorite|quiz:ionic
663|Co(MnO4)2|cobalt(II) permanganate|quiz:ionic
664|CoCrO4|cobalt(II) chromate|quiz:ionic
665|CoCr2O7|cobalt(II) dichromate|quiz:ionic
666|Ni3N2|nickel(II) nitride|quiz:ionic
667|Ni(CN)2|nickel(II) cyanide|quiz:ionic
668|Ni(SCN)2|nickel(II) thiocyanate|quiz:ionic
669|NiC2O4|nickel(II) oxalate|quiz:ionic
670|Ni(HCO3)2|nickel(II) hydrogen carbonate|quiz:ionic
671|Ni(NO2)2|nickel(II) nitrite|quiz:ionic
672|Ni(HSO4)2|nickel(II) hydrogen sulfate|quiz:ionic
673|NiSO3|nickel(II) sulfite|quiz:ionic
674|NiS2O3|nickel(II) thiosulfate|quiz:ionic
675|NiHPO4|nickel(II) hydrogen phosphate|quiz:ionic
676|Ni(H2PO4)2|nickel(II) dihydrogen phosphate|quiz:ionic
677|Ni(ClO4)2|nickel(II) perchlorate|quiz:ionic
678|Ni(ClO3)2|nickel(II) chlorate|quiz:ionic
679|Ni(ClO2)2|nickel(II) chlorite|quiz:ionic
680|Ni(ClO)2|nickel(II) hypochlorite|quiz:ionic
681|Ni(MnO4)2|nickel(II) permanganate|quiz:ionic
682|NiCrO4|nickel(II) chromate|quiz:ionic
683|NiCr2O7|nickel(II) dichromate|quiz:ionic
684|Mn3N2|manganese(II) nitride|quiz:ionic
685|Mn(CN)2|manganese(II) cyanide|quiz:ionic
686|Mn(SCN)2|manganese(II) thiocyanate|quiz:ionic
687|MnC2O4|manganese(II) oxalate|quiz:ionic
688|Mn(HCO3)2|manganese(II) hydrogen carbonate|quiz:ionic
689|Mn(NO2)2|manganese(II) nitrite|quiz:ionic
690|Mn(HSO4)2|manganese(II) hydrogen sulfate|quiz:ionic
691|MnSO3|manganese(II) sulfite|quiz:ionic
692|MnS2O3|manganese(II) thiosulfate|quiz:ionic
693|MnHPO4|manganese(II) hydrogen phosphate|quiz:ionic
694|Mn(H2PO4)2|manganese(II) dihydrogen phosphate|quiz:ionic
695|Mn(ClO4)2|manganese(II) perchlorate|quiz:ionic
696|Mn(ClO3)2|manganese(II) chlorate|quiz:ionic
697|Mn(ClO2)2|manganese(II) chlorite|quiz:ionic
698|Mn(ClO)2|manganese(II) hypochlorite|quiz:ionic
699|Mn(MnO4)2|manganese(II) permanganate|quiz:ionic
700|MnCrO4|manganese(II) chromate|quiz:ionic
701|MnCr2O7|manganese(II) dichromate|quiz:ionic
702|CrN|chromium(III) nitride|quiz:ionic
703|Cr(CN)3|chromium(III) cyanide|quiz:ionic
704|Cr(SCN)3|chromium(III) thiocyanate|quiz:ionic
705|Cr2(C2O4)3|chromium(III) oxalate|quiz:ionic
706|Cr(HCO3)3|chromium(III) hydrogen carbonate|quiz:ionic
707|Cr(NO2)3|chromium(III) nitrite|quiz:ionic
708|Cr(HSO4)3|chromium(III) hydrogen sulfate|quiz:ionic
709|Cr2(SO3)3|chromium(III) sulfite|quiz:ionic
710|Cr2(S2O3)3|chromium(III) thiosulfate|quiz:ionic
711|Cr2(HPO4)3|chromium(III) hydrogen phosphate|quiz:ionic
712|Cr(H2PO4)3|chromium(III) dihydrogen phosphate|quiz:ionic
713|Cr(ClO4)3|chromium(III) perchlorate|quiz:ionic
714|Cr(ClO3)3|chromium(III) chlorate|quiz:ionic
715|Cr(ClO2)3|chromium(III) chlorite|quiz:ionic
716|Cr(ClO)3|chromium(III) hypochlorite|quiz:ionic
717|Cr(MnO4)3|chromium(III) permanganate|quiz:ionic
718|Cr2(CrO4)3|chromium(III) chromate|quiz:ionic
719|Cr2(Cr2O7)3|chromium(III) dichromate|quiz:ionic
720|Sn3N2|tin(II) nitride|quiz:ionic
721|Sn(CN)2|tin(II) cyanide|quiz:ionic
722|Sn(SCN)2|tin(II) thiocyanate|quiz:ionic
723|SnC2O4|tin(II) oxalate|quiz:ionic
724|Sn(HCO3)2|tin(II) hydrogen carbonate|quiz:ionic
725|Sn(NO2)2|tin(II) nitrite|quiz:ionic
726|Sn(HSO4)2|tin(II) hydrogen sulfate|quiz:ionic
727|SnSO3|tin(II) sulfite|quiz:ionic
728|SnS2O3|tin(II) thiosulfate|quiz:ionic
729|SnHPO4|tin(II) hydrogen phosphate|quiz:ionic
730|Sn(H2PO4)2|tin(II) dihydrogen phosphate|quiz:ionic
731|Sn(ClO4)2|tin(II) perchlorate|quiz:ionic
732|Sn(ClO3)2|tin(II) chlorate|quiz:ionic
733|Sn(ClO2)2|tin(II) chlorite|quiz:ionic
734|Sn(ClO)2|tin(II) hypochlorite|quiz:ionic
735|Sn(MnO4)2|tin(II) permanganate|quiz:ionic
736|SnCrO4|tin(II) chromate|quiz:ionic
737|SnCr2O7|tin(II) dichromate|quiz:ionic
738|Sn3N4|tin(IV) nitride|quiz:ionic
739|Sn(CN)4|tin(IV) cyanide|quiz:ionic
740|Sn(SCN)4|tin(IV) thiocyanate|quiz:ionic
741|Sn(C2O4)2|tin(IV) oxalate|quiz:ionic
742|Sn(HCO3)4|tin(IV) hydrogen carbonate|quiz:ionic
743|Sn(NO2)4|tin(IV) nitrite|quiz:ionic
744|Sn(HSO4)4|tin(IV) hydrogen sulfate|quiz:ionic
745|Sn(SO3)2|tin(IV) sulfite|quiz:ionic
746|Sn(S2O3)2|tin(IV) thiosulfate|quiz:ionic
747|Sn(HPO4)2|tin(IV) hydrogen phosphate|quiz:ionic
748|Sn(H2PO4)4|tin(IV) dihydrogen phosphate|quiz:ionic
749|Sn(ClO4)4|tin(IV) perchlorate|quiz:ionic
750|Sn(ClO3)4|tin(IV) chlorate|quiz:ionic
751|Sn(ClO2)4|tin(IV) chlorite|quiz:ionic
752|Sn(ClO)4|tin(IV) hypochlorite|quiz:ionic
753|Sn(MnO4)4|tin(IV) permanganate|quiz:ionic
754|Sn(CrO4)2|tin(IV) chromate|quiz:ionic
755|Sn(Cr2O7)2|tin(IV) dichromate|quiz:ionic
756|Pb3N2|lead(II) nitride|quiz:ionic
757|Pb(CN)2|lead(II) cyanide|quiz:ionic
758|Pb(SCN)2|lead(II) thiocyanate|quiz:ionic
759|PbC2O4|lead(II) oxalate|quiz:ionic
760|Pb(HCO3)2|lead(II) hydrogen carbonate|quiz:ionic
761|Pb(NO2)2|lead(II) nitrite|quiz:ionic
762|Pb(HSO4)2|lead(II) hydrogen sulfate|quiz:ionic
763|PbSO3|lead(II) sulfite|quiz:ionic
764|PbS2O3|lead(II) thiosulfate|quiz:ionic
765|PbHPO4|lead(II) hydrogen phosphate|quiz:ionic
766|Pb(H2PO4)2|lead(II) dihydrogen phosphate|quiz:ionic
767|Pb(ClO4)2|lead(II) perchlorate|quiz:ionic
768|Pb(ClO3)2|lead(II) chlorate|quiz:ionic
769|Pb(ClO2)2|lead(II) chlorite|quiz:ionic
770|Pb(ClO)2|lead(II) hypochlorite|quiz:ionic
771|Pb(MnO4)2|lead(II) permanganate|quiz:ionic
772|PbCrO4|lead(II) chromate|quiz:ionic
773|PbCr2O7|lead(II) dichromate|quiz:ionic
774|Hg3N2|mercury(II) nitride|quiz:ionic
775|Hg(CN)2|mercury(II) cyanide|quiz:ionic
776|Hg(SCN)2|mercury(II) thiocyanate|quiz:ionic
777|HgC2O4|mercury(II) oxalate|quiz:ionic
778|Hg(HCO3)2|mercury(II) hydrogen carbonate|quiz:ionic
779|Hg(NO2)2|mercury(II) nitrite|quiz:ionic
780|Hg(HSO4)2|mercury(II) hydrogen sulfate|quiz:ionic
781|HgSO3|mercury(II) sulfite|quiz:ionic
782|HgS2O3|mercury(II) thiosulfate|quiz:ionic
783|HgHPO4|mercury(II) hydrogen phosphate|quiz:ionic
784|Hg(H2PO4)2|mercury(II) dihydrogen phosphate|quiz:ionic
785|Hg(ClO4)2|mercury(II) perchlorate|quiz:ionic
786|Hg(ClO3)2|mercury(II) chlorate|quiz:ionic
787|Hg(ClO2)2|mercury(II) chlorite|quiz:ionic
788|Hg(ClO)2|mercury(II) hypochlorite|quiz:ionic
789|Hg(MnO4)2|mercury(II) permanganate|quiz:ionic
790|HgCrO4|mercury(II) chromate|quiz:ionic
791|HgCr2O7|mercury(II) dichromate|quiz:ionic
792|(Hg2)3N2|mercury(I) nitride|quiz:ionic
793|Hg2(CN)2|mercury(I) cyanide|quiz:ionic
794|Hg2(SCN)2|mercury(I) thiocyanate|quiz:ionic
795|Hg2C2O4|mercury(I) oxalate|quiz:ionic
796|Hg2(HCO3)2|mercury(I) hydrogen carbonate|quiz:ionic
797|Hg2(NO2)2|mercury(I) nitrite|quiz:ionic
798|Hg2(HSO4)2|mercury(I) hydrogen sulfate|quiz:ionic
799|Hg2SO3|mercury(I) sulfite|quiz:ionic
800|Hg2S2O3|mercury(I) thiosulfate|quiz:ionic
801|Hg2HPO4|mercury(I) hydrogen phosphate|quiz:ionic
802|Hg2(H2PO4)2|mercury(I) dihydrogen phosphate|quiz:ionic
803|Hg2(ClO4)2|mercury(I) perchlorate|quiz:ionic
804|Hg2(ClO3)2|mercury(I) chlorate|quiz:ionic
805|Hg2(ClO2)2|mercury(I) chlorite|quiz:ionic
806|Hg2(ClO)2|mercury(I) hypochlorite|quiz:ionic
807|Hg2(MnO4)2|mercury(I) permanganate|quiz:ionic
808|Hg2CrO4|mercury(I) chromate|quiz:ionic
809|Hg2Cr2O7|mercury(I) dichromate|quiz:ionic
810|(NH4)2O|ammonium oxide|quiz:ionic
811|(NH4)3N|ammonium nitride|quiz:ionic
812|NH4SCN|ammonium thiocyanate|quiz:ionic
813|(NH4)2C2O4|ammonium oxalate|quiz:ionic
814|NH4HSO4|ammonium hydrogen sulfate|quiz:ionic
815|(NH4)2S2O3|ammonium thiosulfate|quiz:ionic
816|(NH4)2HPO4|ammonium hydrogen phosphate|quiz:ionic
817|NH4H2PO4|ammonium dihydrogen phosphate|quiz:ionic
818|NH4ClO4|ammonium perchlorate|quiz:ionic
819|NH4ClO2|ammonium chlorite|quiz:ionic
820|NH4ClO|ammonium hypochlorite|quiz:ionic
821|NH4MnO4|ammonium permanganate|quiz:ionic
822|(NH4)2CrO4|ammonium chromate|quiz:ionic
823|(NH4)2Cr2O7|ammonium dichromate|quiz:ionic
824|H2S2O3|thiosulfuric acid|quiz:acid
825|HMnO4|permanganic acid|quiz:acid
826|H2CrO4|chromic acid|quiz:acid
827|H2Cr2O7|dichromic acid|quiz:acid
828|CH3CH3|ethane|alkanes
829|CH3CH2CH3|propane|alkanes
830|CH3CH2CH2CH3|butane|alkanes
831|CH3CH2CH2CH2CH3|pentane|alkanes
832|CH3(CH2)4CH3|hexane|alkanes
833|CH3(CH2)5CH3|heptane|alkanes
834|CH3(CH2)6CH3|octane|alkanes
835|CH3CH(CH3)CH3|2-methylpropane|alkanes
836|CH3CH2CH(CH3)CH3|2-methylbutane|alkanes
837|CH3C(CH3)2CH3|2,2-dimethylpropane|alkanes
838|CH3CH2CH2CH(CH3)CH3|2-methylpentane|alkanes
839|CH3CH2CH(CH3)CH2CH3|3-methylpentane|alkanes
840|CH3CH2C(CH3)2CH3|2,2-dimethylbutane|alkanes
841|CH3CH(CH3)CH(CH3)CH3|2,3-dimethylbutane|alkanes
842|CH3CH2CH2CH2CH(CH3)CH3|2-methylhexane|alkanes
843|CH3CH2CH2CH(CH3)CH2CH3|3-methylhexane|alkanes
844|CH3CH2CH(CH2CH3)CH2CH3|3-ethylpentane|alkanes
845|CH3CH2CH(CH3)CH(CH3)CH3|2,3-dimethylpentane|alkanes
846|CH3CH(CH3)CH2CH(CH3)CH3|2,4-dimethylpentane|alkanes
847|CH3CH(CH3)CH2C(CH3)2CH3|2,2,4-trimethylpentane|alkanes
848|CH3CH2CH(CH2CH3)CH(CH3)CH3|3-ethyl-2-methylpentane|alkanes
849|CH3CH2CH(CH2CH3)CH2CH(CH3)CH3|4-ethyl-2-methylhexane|alkanes
850|CH2=CH2|ethene|organic
851|CH3CH=CH2|propene|organic
852|CH3CH2CH=CH2|but-1-ene|organic
853|CH≡CH|ethyne|organic
854|CH3C≡CH|propyne|organic
855|CH3OH|methanol|organic
856|CH3CH2OH|ethanol|organic
857|CH3CH2CH2OH|propan-1-ol|organic
858|CH3CH(OH)CH3|propan-2-ol|organic
859|CH3CH2CH(OH)CH3|butan-2-ol|organic
860|CH3C(CH3)(OH)CH3|2-methylpropan-2-ol|organic
861|CH2O|methanal|organic
862|CH3CHO|ethanal|organic
863|CH3CH2CHO|propanal|organic
864|CH3COCH3|propanone|organic
865|CH3CH2COCH3|butanone|organic
866|CH3CH2COCH2CH3|pentan-3-one|organic
867|CH3CH2COOH|propanoic acid|organic
868|CH3CH2CH2COOH|butanoic acid|organic
869|CH3COOCH3|methyl ethanoate|organic
870|CH3COOCH2CH3|ethyl ethanoate|organic
871|CH3NH2|methanamine|organic
872|CH3CH2NH2|ethanamine|organic
873|CH3CH2Cl|chloroethane|organic
874|CH3CH2Br|bromoethane|organic
875|CH2ClCH2Cl|1,2-dichloroethane|organic
876|CH3CHClCH3|2-chloropropane|organic
877|C6H5CH3|methylbenzene|organic
878|HOCH2CH2OH|ethane-1,2-diol|organic
`;

// A row of the table as an entry { id, f, name, tags: [...], q (ions only) },
// made as one literal of its final shape.
function entryOf(row) {
  const r = row.split("|");
  return r.length < 5
    ? { id: Number(r[0]), f: r[1], name: r[2], tags: r[3].split(" ") }
    : { id: Number(r[0]), f: r[1], name: r[2], q: Number(r[4]), tags: r[3].split(" ") };
}

// The rows, the entries made so far by id, and the whole table once it is
// asked for. Start-up asks only for the quiz's fixed pairs (`entry`); the
// whole table is made when a quiz or a practice set first draws from it.
let rows = null;
const made = [];
let table = null;
const rowsOf = () => (rows ??= ROWS.trim().split("\n"));

// The whole table, in id order: entry i has id i + 1.
export function questionTable() {
  if (table === null) {
    const all = rowsOf();
    table = new Array(all.length);
    for (let i = 0; i < all.length; i++) table[i] = made[i] ?? (made[i] = entryOf(all[i]));
  }
  return table;
}

// The editions of the table, oldest first: the id of each one's last row.
// Rows appended to the table make a new edition, whose last id goes at the
// end here; codes made before it keep drawing from the rows they knew.
export const EDITIONS = [827, 878];

// The quiz's covalent compounds and its acids (those of the must-know anions,
// in the order of the anion table) are shown in an order of their own: here
// by their ids.
export const QUIZ_COVALENT_IDS = [
  415, 416, 417, 418, 419, 420, 423, 424, 425, 426, 428, 429, 431, 422, 433, 434, 436, 437, 438, 439,
];
export const QUIZ_ACID_IDS = [
  395, 396, 397, 398, 399, 400, 411, 412, 406, 401, 402, 403, 404, 824, 405, 407, 408, 409, 410, 825, 826, 827,
];

// Every entry with one tag, in table order, whether or not it may be asked;
// from another table of the same form when one is given.
export function tagged(tag, from = questionTable()) {
  return from.filter((e) => e.tags.includes(tag));
}

// Whether an entry may be asked: every ion, and every compound that
// NOT_KNOWN does not list.
export function exists(e) {
  return e.q !== undefined || !NOT_KNOWN.has(e.f);
}

// The entries with one tag that may be asked, in table order.
export function askable(tag) {
  return tagged(tag).filter(exists);
}

// The entry with an id.
export function entry(id) {
  const row = Number.isInteger(id) && id > 0 ? rowsOf()[id - 1] : undefined;
  const e = row === undefined ? undefined : (made[id - 1] ??= entryOf(row));
  if (!e || e.id !== id) throw new Error(`no question entry ${id}`);
  return e;
}
